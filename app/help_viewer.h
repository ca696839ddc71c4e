// The in-app help viewer: a browser window that shows the pages of the compiled help file.
#pragma once

#include <QTextBrowser>
#include <QUrl>

#include "app/help_file.h"

namespace tarko {

/// A text browser that reads chm:///path URLs from one open help file.
class ChmBrowser : public QTextBrowser {
public:
    explicit ChmBrowser(QWidget* parent = nullptr);

    /// Opens the help file; false when it is missing or unreadable (the browser is unchanged).
    bool OpenFile(const QString& path);
    /// Shows the file's default topic; false when the file names none or lacks that page.
    bool ShowDefaultTopic();

    QVariant loadResource(int type, const QUrl& name) override;

private:
    ChmFile file_;
};

/// The help window: a top-level window around the browser, closed with Escape or its close box.
class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    /// Opens `path` at its default topic and shows the window over `over` (when given); false
    /// (nothing shown) on failure.
    bool ShowFile(const QString& path, const QWidget* over = nullptr);
    ChmBrowser& browser() { return *browser_; }

private:
    ChmBrowser* browser_;
};

}  // namespace tarko
