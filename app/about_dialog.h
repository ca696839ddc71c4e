// The about box: the icon, the name and version of the game and the maker's notice.
#pragma once

#include <QDialog>
#include <QString>

namespace tarko {

inline constexpr const char* kVersionText = "Tarko  -  Version 2.0";
inline constexpr const char* kProductName = "Tarko";
inline constexpr const char* kVersionNumber = "2.0";

/// The version line in the language in force: "Tarko  -  Version 2.0" in English; the product's
/// name and the number stay as they are in every language.
QString VersionLine();
/// A line of the maker's notice in the language in force: its words translated, the maker's
/// name and the year as they are.
QString NoticeLine(const QString& line);

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};

}  // namespace tarko
