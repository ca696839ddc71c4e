/*
 * Shows a compiled help file in a window, with a contents tree beside a text browser. Page
 * addresses use the chm scheme, and the browser fetches what they name through loadResource, which
 * reads from the open file. SwitchFile opens a file, shows its default topic and then fills the
 * tree. Control runs both ways between tree and page: choosing a line sets the browser's source,
 * and a new source selects its line. The followingPage_ flag is raised during the second so that
 * it does not set off the first.
 */
#include "app/help_viewer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/help_accessibility.h"
#include "app/help_contents.h"
#include "app/help_geometry.h"

namespace tarko {
namespace {

const QString kScheme = QStringLiteral("chm");

QUrl PageUrl(const QString& objectPath) {
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(objectPath);
    return url;
}

// The page a contents line opens, kept on its item.
constexpr int kPageRole = Qt::UserRole;

// Whether two addresses name the same page: "chm:/a.html#b" and "chm:///a.html" do.
bool SamePage(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.path() == b.path();
}

}  // namespace

ChmBrowser::ChmBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(true);
    // Links to other schemes are not passed on to the desktop.
    setOpenExternalLinks(false);
}

// Tries the file in a temporary ChmFile first, so that one that cannot be opened, or names no
// default topic, leaves the current file open.
bool ChmBrowser::OpenFile(const QString& path) {
    ChmFile file;
    if (!file.Open(path) || file.DefaultTopic().isEmpty()) {
        return false;
    }
    file_.Open(path);
    return true;
}

bool ChmBrowser::ShowDefaultTopic() {
    const QString topic = file_.DefaultTopic();
    // The topic is read once here just to learn that it exists, because setSource reports no
    // failure.
    if (topic.isEmpty() || !file_.Read(topic)) {
        return false;
    }
    setSource(PageUrl(topic));
    return true;
}

QByteArray ChmBrowser::ReadContents() const {
    const QString path = file_.ContentsFile();
    if (path.isEmpty()) {
        return {};
    }
    return file_.Read(path).value_or(QByteArray());
}

// Called by the browser for pages and for the pictures and style sheets in them. Addresses outside
// the chm scheme get nothing, so a page cannot pull in files from the disk this way.
QVariant ChmBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() != kScheme) {
        return {};
    }
    const std::optional<QByteArray> bytes = file_.Read(name.path());
    if (!bytes) {
        return {};
    }
    // Bytes let the browser take a page's character set from its own meta tag.
    Q_UNUSED(type);
    return *bytes;
}

// The child widgets are made without a parent; the layouts and the splitter below take them over,
// so they are deleted with the window.
HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new ChmBrowser),
      contents_(new QTreeWidget),
      back_(new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack),
                            QCoreApplication::translate("HelpViewer", "Back"))),
      forward_(new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward),
                               QCoreApplication::translate("HelpViewer", "Forward"))) {
    InstallHelpAccessibility();
    MarkHelpPart(*this, HelpPart::Window);
    MarkHelpPart(*browser_, HelpPart::Page);
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Tarko Help"));
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(false);
    contents_->setAccessibleName(QCoreApplication::translate("HelpViewer", "Contents"));
    contents_->setStyleSheet(QStringLiteral("QTreeView::item { padding: 3px 2px; }"));
    // A new browser has no history. Its backwardAvailable and forwardAvailable signals, connected
    // below, switch the buttons from here on.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    back_->setToolTip(
        QCoreApplication::translate("HelpViewer", "Back to the page shown before (Alt+Left)"));
    forward_->setToolTip(QCoreApplication::translate("HelpViewer", "Forward again (Alt+Right)"));

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 0);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* page = new QWidget;
    MarkHelpPart(*page, HelpPart::Pane);  // before anything asks for its accessible interface
    page->setAccessibleName(QCoreApplication::translate("HelpViewer", "Page"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(4);
    pageLayout->addLayout(buttons);
    pageLayout->addWidget(browser_);

    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(contents_);
    splitter->addWidget(page);
    // The page, at index 1, takes the extra width when the window grows. The starting widths are
    // 170 for the contents and 720 - 170 = 550 for the page.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kHelpContentsWidth, kHelpWindowWidth - kHelpContentsWidth});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(kHelpWindowWidth, kHelpWindowHeight);

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(close, &QShortcut::activated, this, &QWidget::close);
    // The keys act at once, wherever the focus is in the window.
    auto* backKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    auto* forwardKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    QObject::connect(backKey, &QShortcut::activated, browser_, &QTextBrowser::backward);
    QObject::connect(forwardKey, &QShortcut::activated, browser_, &QTextBrowser::forward);
    QObject::connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    QObject::connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    QObject::connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    QObject::connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    QObject::connect(contents_, &QTreeWidget::itemClicked, this,
                     [this](const QTreeWidgetItem* item) { OpenEntry(item); });
    QObject::connect(contents_, &QTreeWidget::itemActivated, this,
                     [this](const QTreeWidgetItem* item) { OpenEntry(item); });
    // The page follows the line the arrow keys move to, unless the line follows the page.
    QObject::connect(contents_, &QTreeWidget::currentItemChanged, this,
                     [this](const QTreeWidgetItem* item) {
                         if (item != nullptr && !followingPage_) {
                             OpenEntry(item);
                         }
                     });
    // The browser tells the new page before its history, and so source(), has caught up.
    QObject::connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& shown) {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QCoreApplication::translate("HelpViewer", "Tarko Help")
                                       : title);
        SelectPage(shown);
        // The page's accessible name is its document title, so a new page means a new name. The
        // event is made only when assistive technology is in use.
        if (QAccessible::isActive()) {
            QAccessibleEvent named(browser_, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
    });
}

bool HelpViewer::SwitchFile(const QString& path) {
    if (!browser_->OpenFile(path) || !browser_->ShowDefaultTopic()) {
        return false;
    }
    FillContents();
    // Selecting again is needed: when sourceChanged fired during ShowDefaultTopic, the tree did
    // not yet hold this file's lines.
    SelectPage(browser_->source());
    return true;
}

bool HelpViewer::ShowFile(const QString& path, const QWidget* over) {
    if (!SwitchFile(path)) {
        return false;
    }
    // A window already on screen stays where the user put it; only a hidden one is centred over
    // `over`.
    if (over != nullptr && !isVisible()) {
        QRect area = rect();
        area.moveCenter(over->frameGeometry().center());
        move(area.topLeft());
    }
    show();
    raise();
    activateWindow();
    return true;
}

// Builds the tree from a flat list of entries with depths, in one pass.
void HelpViewer::FillContents() {
    followingPage_ = true;  // the page shown stays while the lines are made
    contents_->clear();
    // The last item made at each depth: the parent of the next item one level deeper.
    std::vector<QTreeWidgetItem*> parents;
    const QUrl root = PageUrl(QStringLiteral("/"));
    bool nested = false;
    for (const ContentsEntry& entry : ParseContents(browser_->ReadContents())) {
        const auto depth = static_cast<std::size_t>(entry.depth);
        nested = nested || depth > 0;
        // Cuts the chain back to the entry's ancestors. For depths 0, 1, 1, 0 the second 1
        // shortens it to one item, the first line, and the last 0 empties it, making a top-level
        // line. A jump from 0 to 2 keeps the one item there is, so the entry hangs directly under
        // it.
        parents.resize(std::min(parents.size(), depth));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
        item->setText(0, entry.name);
        if (!entry.page.isEmpty()) {
            // Resolving against the root turns "a.html" into "chm:/a.html", the form that SamePage
            // can match with the browser's address. Headings get no address.
            item->setData(0, kPageRole, root.resolved(QUrl(entry.page)));
        }
        parents.push_back(item);
    }
    contents_->expandAll();
    // Expanding arrows are shown only if some entry is nested; a flat list stays plain.
    contents_->setRootIsDecorated(nested);
    followingPage_ = false;
}

// One click can arrive here several times, through the current-item, clicked and activated
// signals. The first call loads the page and the others find it already shown. A heading has no
// valid address and does nothing.
void HelpViewer::OpenEntry(const QTreeWidgetItem* item) {
    const QUrl page = item->data(0, kPageRole).toUrl();
    if (page.isValid() && !SamePage(page, browser_->source())) {
        browser_->setSource(page);
    }
}

void HelpViewer::SelectPage(const QUrl& page) {
    // setCurrentItem emits currentItemChanged, whose handler would call OpenEntry. While
    // sourceChanged is being handled source() is still behind, so the same page could be loaded a
    // second time.
    followingPage_ = true;
    QTreeWidgetItem* line = nullptr;
    // Takes the first line in tree order that opens the page, should several do so.
    for (QTreeWidgetItemIterator it(contents_); *it != nullptr && line == nullptr; ++it) {
        if (SamePage((*it)->data(0, kPageRole).toUrl(), page)) {
            line = *it;
        }
    }
    if (line != nullptr) {
        contents_->setCurrentItem(line);
    } else {
        // A page reached by a link may have no line of its own. Clearing the selection removes the
        // highlight but leaves the current item, so the arrow keys go on from there.
        contents_->clearSelection();
    }
    followingPage_ = false;
}

}  // namespace tarko
