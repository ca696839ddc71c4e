// The in-app help viewer: a window with the contents of the compiled help file beside the page
// it shows, and Back and Forward buttons.
#pragma once

#include <QTextBrowser>
#include <QUrl>

#include "app/help_file.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarko {

/// A text browser that reads chm:///path URLs from one open help file.
class ChmBrowser : public QTextBrowser {
public:
    explicit ChmBrowser(QWidget* parent = nullptr);

    /// Opens the help file; false when it is missing or unreadable (the browser is unchanged).
    bool OpenFile(const QString& path);
    /// Shows the file's default topic; false when the file names none or lacks that page.
    bool ShowDefaultTopic();
    /// The bytes of the file's contents (.hhc); empty when it has none.
    QByteArray ReadContents() const;

    QVariant loadResource(int type, const QUrl& name) override;

private:
    ChmFile file_;
};

/// The help window: the contents list on the left, Back and Forward above the page on the right;
/// closed with Escape or its close box. Clicking a line of the contents, or moving to it with the
/// arrow keys, shows its page; the line of the page shown is kept selected. A screen reader reads
/// the page as a document named by its title, each picture by its description.
class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    /// Opens `path` at its default topic, fills the contents and shows the window over `over`
    /// (when given); false (nothing shown) on failure.
    bool ShowFile(const QString& path, const QWidget* over = nullptr);
    /// Opens `path` at its default topic in the window as it stands, shown or not, as when the
    /// player's language changes; false (the earlier file is left closed) on failure.
    bool SwitchFile(const QString& path);
    ChmBrowser& browser() { return *browser_; }
    QTreeWidget& contents() { return *contents_; }
    QPushButton& backButton() { return *back_; }
    QPushButton& forwardButton() { return *forward_; }

private:
    void FillContents();
    void OpenEntry(const QTreeWidgetItem* item);
    void SelectPage(const QUrl& page);

    ChmBrowser* browser_;
    QTreeWidget* contents_;
    QPushButton* back_;
    QPushButton* forward_;
    bool followingPage_ = false;  // the contents' line is being moved to the page shown
};

}  // namespace tarko
