#include "app/help_viewer.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tarko {
namespace {

const QString kScheme = QStringLiteral("chm");

QUrl PageUrl(const QString& objectPath) {
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(objectPath);
    return url;
}

}  // namespace

ChmBrowser::ChmBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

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
    if (topic.isEmpty() || !file_.Read(topic)) {
        return false;
    }
    setSource(PageUrl(topic));
    return true;
}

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

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new ChmBrowser) {
    setWindowTitle(QStringLiteral("Tarko Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(720, 540);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(close, &QShortcut::activated, this, &QWidget::close);
    QObject::connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Tarko Help") : title);
    });
}

bool HelpViewer::ShowFile(const QString& path, const QWidget* over) {
    if (!browser_->OpenFile(path) || !browser_->ShowDefaultTopic()) {
        return false;
    }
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

}  // namespace tarko
