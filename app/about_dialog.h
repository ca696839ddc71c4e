// The about box: the icon, the name and version of the game and the maker's notice.
#pragma once

#include <QDialog>

namespace tarko {

inline constexpr const char* kVersionText = "Tarko  -  Version 2.0";

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};

}  // namespace tarko
