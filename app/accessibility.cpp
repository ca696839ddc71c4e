// Accessible interfaces for the window: its buttons, labels, status line, board and marbles.
#include "app/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <array>
#include <vector>

#include "app/game_window.h"
#include "app/picture_button.h"
#include "app/translated_wording.h"
#include "game/marble_places.h"
#include "ui/labels.h"

namespace tarko {
namespace {

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

/// Marble m as read: its place and, while the keyboard pick offers it, where its move ends.
QString MarbleName(const GameState& state, int m) {
    // The words in force may be null; DescribeMarble and DescribeOffer take that as it comes, and
    // the separator below falls back to a plain comma and space.
    const PlaceWords* words = PlaceWordsInForce();
    std::string text = DescribeMarble(state, m, words);
    // The offer is part of the name, so when the pick passes from one marble to another both names
    // change and Announce sends an event for each.
    if (state.pickHighlight == m && state.awaitingPick == 1) {
        text += (words != nullptr ? words->Say(Piece::Separator, {}) : std::string(", ")) +
                DescribeOffer(state, m, state.pickTargetHole, words);
    }
    return FromStd(text);
}

// Turns a rectangle in window coordinates into a screen one. Right and bottom are exclusive: left
// 10 and right 40 give a width of 30.
QRect OnScreen(const QWidget& window, const Rect& r) {
    return QRect(window.mapToGlobal(QPoint(r.left, r.top)),
                 QSize(r.right - r.left, r.bottom - r.top));
}

/// The window's Roll Die button, or null.
PictureButton* RollDieOf(const QWidget& window) {
    // The search covers nested child widgets as well, so the button is found by its id wherever
    // the layout puts it.
    for (PictureButton* button : window.findChildren<PictureButton*>()) {
        if (button->id() == kRollDieId) {
            return button;
        }
    }
    return nullptr;
}

// A picture button: its name, the die it shows, its press action.
class ButtonAccessible : public QAccessibleWidget {
public:
    // Taking only a PictureButton is what makes the unchecked casts of widget() below valid.
    explicit ButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const auto* button = static_cast<const PictureButton*>(widget());
        switch (t) {
            case QAccessible::Name:
                return ButtonName(button->id());
            case QAccessible::Description:
                // Face 0 means that no die is shown, and the description then stays empty.
                if (button->dieFace() != 0) {
                    return QCoreApplication::translate("Accessibility", "the die shows %1")
                        .arg(button->dieFace());
                }
                return {};
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        // Press comes first, as the main action; the base class adds its own after it, and
        // doAction must go on handling both groups.
        QStringList names{pressAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }

    // A press goes through the button's own click(), so it takes the same path as a click made in
    // code. Other names go to the base class, which answers for those it added in actionNames.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<PictureButton*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// A child of the window that is no widget of its own: a label, the board or a marble.
class PartAccessible : public QAccessibleInterface {
public:
    // The parent is not known yet here; WindowAccessible::Own sets it right after construction.
    PartAccessible(GameWindow& window, QAccessible::Role role) : window_(&window), role_(role) {}

    // Turns false once the window is destroyed, because the guarded pointer then reads null. A
    // screen reader may still hold this interface at that moment, so the parts test this before
    // they touch the game.
    bool isValid() const override { return !window_.isNull(); }
    // With no QObject behind a part, Qt cannot find its interface through the factory. The parts
    // are therefore registered by hand in Own, and their events are built from the interface
    // itself.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return window_.isNull() ? nullptr : window_->windowHandle();
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return role_; }
    // Visibility is that of the whole window, and a destroyed window counts as invisible.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = window_.isNull() || !window_->isVisible();
        return s;
    }

    void SetParent(QAccessibleInterface* parent) { parent_ = parent; }

protected:
    // Call only while isValid() holds: the window pointer is followed without a test.
    const GameState& Game() const { return window_->shownGame(); }
    // Lays the labels out anew on each call, so their rectangles follow a change of scale, name or
    // status text without anything to invalidate.
    Labels CurrentLabels() const {
        const GameState& state = Game();
        return MakeLabels(state.settings.scale, ShownNames(state.settings.playerName),
                          state.statusText);
    }

    // A guarded pointer, not an owner: it becomes null by itself when the window goes.
    QPointer<GameWindow> window_;

private:
    QAccessible::Role role_;
    // Not owned. It is the window's interface for labels, board and moves, and the board's for
    // marbles.
    QAccessibleInterface* parent_ = nullptr;
};

// A read-only text part: its text by the text interface, without a selection or cursor.
class TextAccessible : public PartAccessible, public QAccessibleTextInterface {
public:
    using PartAccessible::PartAccessible;

    /// The text as it stands.
    virtual QString Text() const = 0;

    QAccessible::State state() const override {
        QAccessible::State s = PartAccessible::state();
        s.readOnly = true;
        return s;
    }
    // The cast is needed before the pointer becomes void*: the text interface is the second base
    // class and lies at another address than this object, so returning plain this would hand Qt a
    // wrong pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    // Start and end both 0 describe an empty selection, in keeping with a selection count of 0.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A negative or too large end means the end of the text, and a range that is empty, reversed
    // or starts below 0 gives an empty string. For "Hello", 1 to 99 gives "ello" and 3 to 3 gives
    // nothing.
    QString text(int start, int end) const override {
        const QString all = Text();
        if (end < 0 || end > all.size()) {
            end = static_cast<int>(all.size());
        }
        return start < 0 || start >= end ? QString() : all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    // Single characters have no geometry of their own here, so each is reported with the whole
    // part's rectangle.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports no attributes, over an empty range that starts and ends at the offset asked for.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
};

// A seat label or the status line; the status line's text is a live text that reads its changes.
class LabelAccessible : public TextAccessible {
public:
    // The index counts the seats from 0, and kStatusLine picks the status line; it decides the
    // role here and the source of the text in Text().
    LabelAccessible(GameWindow& window, int index)
        : TextAccessible(window,
                         index == kStatusLine ? QAccessible::StatusBar : QAccessible::StaticText),
          index_(index) {}

    using TextAccessible::text;
    // This overload would hide the one that takes a range of characters, so the using declaration
    // above brings that one back.
    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        // Name and text are the same string, which is why a changed text is announced both as a
        // text update and as a new name.
        if (t == QAccessible::Name) {
            return Text();
        }
        if (t == QAccessible::Description && index_ != kStatusLine) {
            // Seats are counted from 0 inside and from 1 for the listener: index 0 reads "seat 1".
            return QCoreApplication::translate("Accessibility", "seat %1", "a seat's name label")
                .arg(index_ + 1);
        }
        return {};
    }
    QRect rect() const override {
        return isValid() ? OnScreen(*window_, CurrentLabels()[index_].textRect) : QRect();
    }

    /// The label's text as the window shows it.
    QString Text() const override {
        if (!isValid()) {
            return {};
        }
        const GameState& state = Game();
        // Seat names go through ShownName, as they do for the window's own labels, while the
        // status text is taken as it stands in the game.
        return FromStd(index_ == kStatusLine ? state.statusText
                                             : ShownName(state.settings.playerName[index_]));
    }

private:
    int index_;
};

// The computers' moves, which the window does not show: a notification whose text is the last
// move told, read where the status line stands.
class MovesAccessible : public TextAccessible {
public:
    explicit MovesAccessible(GameWindow& window)
        : TextAccessible(window, QAccessible::Notification) {}

    using TextAccessible::text;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return Text();
        }
        return t == QAccessible::Description
                   ? QCoreApplication::translate("Accessibility", "the last computer move")
                   : QString();
    }
    QRect rect() const override {
        return isValid() ? OnScreen(*window_, CurrentLabels()[kStatusLine].textRect) : QRect();
    }
    // Unlike the labels' text this does not come from the game state: it is empty until the first
    // move is told and then keeps that text until the next.
    QString Text() const override { return last_; }

    // Only stores the text; AnnounceMove reads the old text beforehand and sends the events
    // afterwards.
    void SetText(const QString& text) { last_ = text; }

private:
    QString last_;
};

// One marble: its seat, colour and place in words; focused while the keyboard pick offers it.
class MarbleAccessible : public PartAccessible {
public:
    MarbleAccessible(GameWindow& window, int m)
        : PartAccessible(window, QAccessible::ListItem), m_(m) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? MarbleName(Game(), m_) : QString();
    }
    QRect rect() const override {
        // The rectangle is read from the board on each call, so it follows the marble from hole to
        // hole.
        return isValid() ? OnScreen(*window_, Game().board.marbles[m_].hole) : QRect();
    }
    QAccessible::State state() const override {
        QAccessible::State s = PartAccessible::state();
        s.readOnly = true;
        s.selectable = true;
        // Just the offered marble can take the focus, and it reports having it only while the
        // window itself has the keyboard focus.
        if (isValid() && Game().pickHighlight == m_) {
            s.selected = true;
            s.focusable = true;
            s.focused = window_->hasFocus();
        }
        return s;
    }

    int marble() const { return m_; }

private:
    // Index into the board's marbles, fixed for life; the position among the board's children is
    // another number and can change.
    int m_;
};

// The board: the marbles in play, in table order.
class BoardAccessible : public PartAccessible {
public:
    explicit BoardAccessible(GameWindow& window) : PartAccessible(window, QAccessible::List) {}

    // The pointers are borrowed. The marbles are made after the board, since they need it as their
    // parent, and so they are handed over here and not in the constructor.
    void SetMarbles(const std::array<MarbleAccessible*, kMarbleCount>& marbles) {
        marbles_ = marbles;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return QCoreApplication::translate("Accessibility", "Board", "the game board");
        }
        // The key hint is given only while a pick is awaited and the window says that it is made
        // here; at other times the description is empty.
        if (t == QAccessible::Description && isValid() && Game().awaitingPick == 1 &&
            window_->picksHere()) {
            return QCoreApplication::translate(
                "Accessibility", "Left and Right offer the marbles that can move, Enter moves one",
                "the arrow keys and the Enter key");
        }
        return {};
    }
    QRect rect() const override {
        return isValid() ? OnScreen(*window_, Rect{0, 0, window_->width(), window_->height()})
                         : QRect();
    }
    // Children are counted over the marbles in play only, so indexes shift when a marble enters or
    // leaves. With marbles 0 and 2 in play and 1 out, child 1 is marble 2.
    int childCount() const override { return static_cast<int>(InPlay().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> marbles = InPlay();
        if (index < 0 || index >= static_cast<int>(marbles.size())) {
            return nullptr;
        }
        return marbles_[static_cast<std::size_t>(marbles[static_cast<std::size_t>(index)])];
    }
    // The inverse of child(): both walk the same list, so they agree on the order. A marble out of
    // play gives -1, although its interface still exists.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<int> marbles = InPlay();
        for (std::size_t i = 0; i < marbles.size(); ++i) {
            if (marbles_[static_cast<std::size_t>(marbles[i])] == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Takes screen coordinates, as rect() does, and returns the first marble in table order whose
    // hole contains the point; a point on bare board gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y)) {
                return child(i);
            }
        }
        return nullptr;
    }
    // The offered marble stands for the focus whether or not the window has it;
    // WindowAccessible::focusChild tests for that first.
    QAccessibleInterface* focusChild() const override {
        if (!isValid() || Game().pickHighlight == kNoMarble) {
            return nullptr;
        }
        return marbles_[static_cast<std::size_t>(Game().pickHighlight)];
    }

private:
    // Built afresh from the game on each call, in ascending marble number. It is empty once the
    // window is gone, which leaves the board without children.
    std::vector<int> InPlay() const {
        std::vector<int> marbles;
        if (isValid()) {
            for (int m = 0; m < kMarbleCount; ++m) {
                if (Game().board.marbles[m].inPlay == 1) {
                    marbles.push_back(m);
                }
            }
        }
        return marbles;
    }

    // Indexed by marble number, with the marbles out of play included.
    std::array<MarbleAccessible*, kMarbleCount> marbles_{};
};

// The main window: the six buttons (its child widgets), then the five labels, the board and the
// computers' moves. It remembers what it last told, so that only changes are announced.
class WindowAccessible : public QAccessibleWidget {
public:
    // Builds the whole tree of parts at once. The board must exist before the marbles, as it is
    // their parent, and Remember comes last because it reads the text of the finished parts.
    explicit WindowAccessible(GameWindow* window) : QAccessibleWidget(window, QAccessible::Window) {
        for (int i = 0; i < kLabelCount; ++i) {
            labels_[static_cast<std::size_t>(i)] = Own(new LabelAccessible(*window, i), this);
        }
        board_ = Own(new BoardAccessible(*window), this);
        for (int m = 0; m < kMarbleCount; ++m) {
            marbles_[static_cast<std::size_t>(m)] = Own(new MarbleAccessible(*window, m), board_);
        }
        board_->SetMarbles(marbles_);
        moves_ = Own(new MovesAccessible(*window), this);
        Remember();
    }

    // Deleting by id removes each part from Qt's registry and destroys it, so the parts live
    // exactly as long as this interface.
    ~WindowAccessible() override {
        for (QAccessible::Id id : ids_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    // The 2 stands for the board and the moves. With six widgets and five labels there are 13
    // children: 0 to 5 widgets, 6 to 10 labels, 11 the board, 12 the moves.
    int childCount() const override { return QAccessibleWidget::childCount() + kLabelCount + 2; }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) {
            return QAccessibleWidget::child(index);
        }
        // From here the index counts the parts alone, so with six widgets child 6 becomes label 0.
        index -= widgets;
        if (index < kLabelCount) {
            return labels_[static_cast<std::size_t>(index)];
        }
        if (index == kLabelCount) {
            return board_;
        }
        return index == kLabelCount + 1 ? moves_ : nullptr;
    }
    // Must mirror the order in child(). Marbles are not found here, because they are children of
    // the board.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int widgets = QAccessibleWidget::childCount();
        for (int i = 0; i < kLabelCount; ++i) {
            if (labels_[static_cast<std::size_t>(i)] == child) {
                return widgets + i;
            }
        }
        if (child == board_) {
            return widgets + kLabelCount;
        }
        if (child == moves_) {
            return widgets + kLabelCount + 1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    // The picture buttons are real widgets and the base class finds the focus among them. When the
    // window itself has it, the keyboard is on the board: the offered marble is named, or the
    // board while none is offered.
    QAccessibleInterface* focusChild() const override {
        if (widget()->hasFocus()) {
            return board_->focusChild() != nullptr ? board_->focusChild() : board_;
        }
        return QAccessibleWidget::focusChild();
    }

    /// Sends an event for everything that differs from what was last told.
    void Announce() {
        auto& window = static_cast<GameWindow&>(*widget());
        const GameState& state = window.shownGame();
        for (int i = 0; i < kLabelCount; ++i) {
            // Both texts are kept until the events are out: the update carries the old one as well
            // as the new, so told is overwritten last.
            const QString now = labels_[static_cast<std::size_t>(i)]->Text();
            QString& told = labelTexts_[static_cast<std::size_t>(i)];
            if (now == told) {
                continue;
            }
            QAccessibleTextUpdateEvent update(labels_[static_cast<std::size_t>(i)], 0, told, now);
            QAccessible::updateAccessibility(&update);
            QAccessibleEvent name(labels_[static_cast<std::size_t>(i)], QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
            told = now;
        }
        for (int m = 0; m < kMarbleCount; ++m) {
            // The name holds place and offer together, so one comparison catches a move, a capture
            // that changes the place, and a change of the offer.
            const QString now = MarbleName(state, m);
            if (now != marbleTexts_[static_cast<std::size_t>(m)]) {
                marbleTexts_[static_cast<std::size_t>(m)] = now;
                QAccessibleEvent name(marbles_[static_cast<std::size_t>(m)],
                                      QAccessible::NameChanged);
                QAccessible::updateAccessibility(&name);
            }
        }
        if (state.pickHighlight != highlight_) {
            // The end of an offer is remembered too, without an event, so that offering the same
            // marble again later counts as a change.
            highlight_ = state.pickHighlight;
            if (highlight_ != kNoMarble) {
                QAccessibleInterface* offered = marbles_[static_cast<std::size_t>(highlight_)];
                QAccessibleEvent selection(offered, QAccessible::Selection);
                QAccessible::updateAccessibility(&selection);
                // A focus event sent while the window lacks the keyboard would draw the reader
                // away from where the user is; the selection event above goes out regardless.
                if (window.hasFocus()) {
                    QAccessibleEvent focus(offered, QAccessible::Focus);
                    QAccessible::updateAccessibility(&focus);
                }
            }
        }
        PictureButton* rollDie = RollDieOf(window);
        // Only a changed face is told: rolling the same number twice in a row with no other face
        // told in between sends nothing.
        if (rollDie != nullptr && rollDie->dieFace() != dieFace_) {
            dieFace_ = rollDie->dieFace();
            QAccessibleEvent description(rollDie, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&description);
        }
    }

    /// Tells a computer's move, once, as the new text of the moves notification.
    void AnnounceMove(const QString& text) {
        // Nothing is compared here, unlike in Announce: two moves that read alike are both told.
        // The old text is fetched before SetText replaces it, because the update event needs it.
        const QString told = moves_->Text();
        moves_->SetText(text);
        QAccessibleTextUpdateEvent update(moves_, 0, told, text);
        QAccessible::updateAccessibility(&update);
        QAccessibleEvent name(moves_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }

private:
    // Takes over a new part: links it to its parent, registers it and notes the id for the
    // destructor. A part made without this would have no id for its events and would not be
    // released.
    template <typename Part>
    Part* Own(Part* part, QAccessibleInterface* parent) {
        part->SetParent(parent);
        ids_.push_back(QAccessible::registerAccessibleInterface(part));
        return part;
    }

    // Records the present state without sending events, so the first Announce tells only what
    // changed after this interface was made. Whatever Announce compares must be recorded here as
    // well.
    void Remember() {
        auto& window = static_cast<GameWindow&>(*widget());
        for (int i = 0; i < kLabelCount; ++i) {
            labelTexts_[static_cast<std::size_t>(i)] = labels_[static_cast<std::size_t>(i)]->Text();
        }
        for (int m = 0; m < kMarbleCount; ++m) {
            marbleTexts_[static_cast<std::size_t>(m)] = MarbleName(window.shownGame(), m);
        }
        highlight_ = window.shownGame().pickHighlight;
        PictureButton* rollDie = RollDieOf(window);
        dieFace_ = rollDie != nullptr ? rollDie->dieFace() : 0;
    }

    std::array<LabelAccessible*, kLabelCount> labels_{};
    BoardAccessible* board_ = nullptr;
    std::array<MarbleAccessible*, kMarbleCount> marbles_{};
    MovesAccessible* moves_ = nullptr;
    // One id for each part made by Own; the destructor releases the parts through them.
    std::vector<QAccessible::Id> ids_;
    // This and the fields below hold what the listener was last told, not what the game shows now.
    std::array<QString, kLabelCount> labelTexts_;
    std::array<QString, kMarbleCount> marbleTexts_;
    int highlight_ = kNoMarble;
    int dieFace_ = 0;
};

// Goes by the object's real type and ignores the class name. A null result leaves other widgets to
// Qt's own interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* button = dynamic_cast<PictureButton*>(object)) {
        return new ButtonAccessible(button);
    }
    if (auto* window = dynamic_cast<GameWindow*>(object)) {
        // Qt keeps the interface for the window after this, so later queries reach the same object
        // and what it remembers.
        return new WindowAccessible(window);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);
}

void AnnounceChanges(GameWindow& window) {
    if (!QAccessible::isActive()) {
        return;
    }
    // The query makes the interface on first use, and its constructor has just recorded the
    // present state, so that first Announce finds nothing to tell. A null or foreign interface is
    // passed over.
    if (auto* accessible =
            dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window))) {
        accessible->Announce();
    }
}

void MoveAnnouncer::Moved(int seat, int marble, int fromHole, int toHole) {
    // A given listening function replaces Qt's own answer altogether; it is not combined with it.
    if (!(listening_ != nullptr ? listening_() : QAccessible::isActive())) {
        return;
    }
    const GameState& state = window_.shownGame();
    if (state.settings.isHuman[seat] == 1) {
        return;  // a person's own move is heard as its marble's new place
    }
    // The move is told through the interface's own AnnounceMove, since the moves part gets its
    // text from there and not from the game state.
    if (auto* accessible =
            dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window_))) {
        accessible->AnnounceMove(
            FromStd(DescribeMove(state, marble, fromHole, toHole, PlaceWordsInForce())));
    }
}

}  // namespace tarko
