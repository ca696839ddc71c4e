// Accessible interfaces for the help window: the window, its page pane and its page browser.
#include "app/help_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <vector>

namespace tarko {
namespace {

// Dynamic property holding a widget's HelpPart as an int, written by MarkHelpPart and read by
// Factory. A widget without it reads as 0, which is no HelpPart since the enum starts at 1, so
// unmarked widgets fall through to Qt's own handling.
const char* const kPartProperty = "tarkoHelpPart";

/// One picture of a page: its place in the document and the words read in its stead.
struct Picture {
    // Counted in document characters: a picture takes up exactly one, whatever the length of its
    // words.
    int position;
    QString words;
};

// Walks blocks and their fragments in document order, so the list comes out sorted by position.
// ToPosition stops at the first picture past its offset, and ReadableText replaces from the back,
// so both depend on that order.
std::vector<Picture> PicturesOf(const QTextDocument& document) {
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat()) {
                continue;
            }
            const QString alt = fragment.charFormat()
                                    .toImageFormat()
                                    .property(QTextFormat::ImageAltText)
                                    .toString();
            // Neighbouring pictures of the same format share one fragment, so a fragment of length
            // 2 gives two entries at successive positions.
            for (int i = 0; i < fragment.length(); ++i) {
                pictures.push_back(
                    {fragment.position() + i,
                     alt.isEmpty()
                         ? QCoreApplication::translate("HelpViewer", "picture")
                         : QCoreApplication::translate("HelpViewer", "picture: %1").arg(alt)});
            }
        }
    }
    return pictures;
}

// The page: a read-only document named by its title, whose text is the readable text.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccessible(QTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString title = Browser()->documentTitle();
            return title.isEmpty() ? QCoreApplication::translate("HelpViewer", "Help page") : title;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }
    // The cast matters because the class has two bases: a plain `this` turned into void* would
    // point at the widget part, and the caller would use it as a text interface.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The selection index is ignored, as a text cursor holds at most one selection. With none,
    // both ends are the cursor's own offset.
    void selection(int, int* start, int* end) const override {
        const QTextCursor cursor = Browser()->textCursor();
        *start = ToOffset(cursor.selectionStart());
        *end = ToOffset(cursor.selectionEnd());
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        // textCursor() hands out a copy, so a change takes effect only once it is set back on the
        // browser.
        QTextCursor cursor = Browser()->textCursor();
        cursor.clearSelection();
        Browser()->setTextCursor(cursor);
    }
    // The anchor goes to `start` and the cursor to `end`. An end just past a picture's words takes
    // the picture in; an end inside them maps to the picture's own position and leaves it out.
    void setSelection(int, int start, int end) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(ToPosition(start));
        cursor.setPosition(ToPosition(end), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return ToOffset(Browser()->textCursor().position()); }
    void setCursorPosition(int offset) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(ToPosition(offset));
        Browser()->setTextCursor(cursor);
    }
    // Offsets count in the readable text, not in the document. A negative or too large `end` means
    // the end of the text; a negative `start`, or one not before `end`, gives an empty string.
    QString text(int start, int end) const override {
        const QString all = ReadableText(*Browser()->document());
        if (end < 0 || end > all.size()) {
            end = static_cast<int>(all.size());
        }
        return start < 0 || start >= end ? QString() : all.mid(start, end - start);
    }
    int characterCount() const override {
        return static_cast<int>(ReadableText(*Browser()->document()).size());
    }
    // The browser gives the rectangle in viewport coordinates and the screen reader wants global
    // ones. Offsets within one picture's words share the same rectangle.
    QRect characterRect(int offset) const override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(ToPosition(offset));
        const QRect r = Browser()->cursorRect(cursor);
        return QRect(Browser()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Browser()->viewport()->mapFromGlobal(point);
        return ToOffset(Browser()->cursorForPosition(local).position());
    }
    // Scrolls by moving the cursor to `start`, which also drops any selection.
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        Browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(widget()); }

    /// The offset in the readable text of document position `position`.
    int ToOffset(int position) const {
        // Each picture before the position fills words.size() offsets in place of one. With the
        // word "picture" (7 letters) at position 3, position 5 becomes 5 + 6 = 11. A picture at
        // the position itself is not counted, so its position maps to the first letter of its
        // words.
        int offset = position;
        for (const Picture& picture : PicturesOf(*Browser()->document())) {
            if (picture.position < position) {
                offset += static_cast<int>(picture.words.size()) - 1;
            }
        }
        return offset;
    }
    /// The document position of readable-text offset `offset` (a picture's words map to it).
    int ToPosition(int offset) const {
        // `shift` is the extra length of the pictures already passed. With "picture" at position
        // 3, offset 6 lies within 3 to 9 and gives 3; offset 11 is past it, so shift becomes 6 and
        // the result is 5.
        int shift = 0;
        for (const Picture& picture : PicturesOf(*Browser()->document())) {
            const int at = picture.position + shift;
            if (offset <= at) {
                break;
            }
            const int length = static_cast<int>(picture.words.size());
            if (offset < at + length) {
                return picture.position;
            }
            shift += length - 1;
        }
        return offset - shift;
    }
};

// Qt offers objects of every kind to this factory, and a null result lets it try elsewhere. The
// class name is ignored because the window and pane are told apart by their mark.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    switch (static_cast<HelpPart>(object->property(kPartProperty).toInt())) {
        case HelpPart::Window:
            return new QAccessibleWidget(widget, QAccessible::Window);
        case HelpPart::Pane:
            return new QAccessibleWidget(widget, QAccessible::Pane);
        case HelpPart::Page:
            // PageAccessible casts its widget to QTextBrowser unchecked, so the type is checked
            // here first.
            if (auto* browser = qobject_cast<QTextBrowser*>(object)) {
                return new PageAccessible(browser);
            }
            return nullptr;
    }
    return nullptr;
}

}  // namespace

// The static's initialiser runs once per process, so each new help window can call this without
// stacking up factories.
void InstallHelpAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void MarkHelpPart(QWidget& widget, HelpPart part) {
    widget.setProperty(kPartProperty, static_cast<int>(part));
}

// Plain text has one character for each document position, with a placeholder for each picture, so
// picture positions serve directly as indexes into the string.
QString ReadableText(const QTextDocument& document) {
    QString text = document.toPlainText();
    const std::vector<Picture> pictures = PicturesOf(document);
    // From the end, so that the places still to replace keep their offsets.
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
        text.replace(it->position, 1, it->words);
    }
    return text;
}

}  // namespace tarko
