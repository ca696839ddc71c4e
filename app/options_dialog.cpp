#include "app/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <vector>

#include "app/dialog_units.h"
#include "app/language.h"
#include "app/screens.h"
#include "app/translated_wording.h"
#include "game/marble_places.h"
#include "ui/buttons.h"

namespace tarko {
namespace {

constexpr int kNoId = 0;
constexpr int kMarbleEdge = 25;  // the dialog's marbles are this size at both scales

enum class Kind {
    DefaultButton,
    Button,
    Radio,
    Static,
    Edit,
    GroupCentred,
    GroupLeft,
    CheckBox,
    SkillBox,
    PaceBox,
    LanguageBox
};

struct ControlRow {
    int id;
    Kind kind;
    const char* text;
    int x, y, width, height;  // dialog units
    bool startsGroup;
};

// The Players frame reaches past the skill boxes at its right.
constexpr int kPlayersGroupWidth = 269;
constexpr int kLanguageColumn = 200;  // the Language box's left edge, clear of OK and Cancel

// In tab and group order.
constexpr ControlRow kControls[] = {
    {kOkId, Kind::DefaultButton, QT_TRANSLATE_NOOP("CSetDlg", "OK"), 202, 227, 50, 14, false},
    {kCancelId, Kind::Button, QT_TRANSLATE_NOOP("CSetDlg", "Cancel"), 202, 245, 50, 14, false},
    {kTwoPlayersId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "2 Players"), 33, 174, 45, 10, true},
    {kThreePlayersId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "3 Players"), 33, 187, 45, 10,
     false},
    {kFourPlayersId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "4 Players"), 33, 200, 45, 10,
     false},
    {kWoodenBoardId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Wooden Board"), 118, 174, 64, 10,
     true},
    {kMarbleBoardId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Marble Board"), 118, 187, 64, 10,
     false},
    {kBlueBoardId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Blue Board"), 118, 200, 58, 10,
     false},
    {kNoId, Kind::Static, QT_TRANSLATE_NOOP("CSetDlg", "Player 1     Name:"), 28, 26, 57, 8, true},
    {kNoId, Kind::Static, QT_TRANSLATE_NOOP("CSetDlg", "Player 2     Name:"), 28, 57, 57, 8, true},
    {kNoId, Kind::Static, QT_TRANSLATE_NOOP("CSetDlg", "Player 3     Name:"), 28, 88, 57, 8, true},
    {kNoId, Kind::Static, QT_TRANSLATE_NOOP("CSetDlg", "Player 4     Name:"), 28, 119, 57, 8, true},
    {kFirstNameEditId, Kind::Edit, "", 87, 25, 58, 14, false},
    {kFirstNameEditId + 1, Kind::Edit, "", 87, 56, 58, 14, false},
    {kFirstNameEditId + 2, Kind::Edit, "", 87, 87, 58, 14, false},
    {kFirstNameEditId + 3, Kind::Edit, "", 87, 118, 58, 14, false},
    {kFirstHumanId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Human"), 158, 22, 39, 10, true},
    {kFirstHumanId + 1, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Computer"), 158, 33, 46, 10,
     false},
    {kFirstHumanId + 2, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Human"), 158, 53, 39, 10, true},
    {kFirstHumanId + 3, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Computer"), 158, 64, 46, 10,
     false},
    {kFirstHumanId + 4, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Human"), 158, 84, 39, 10, true},
    {kFirstHumanId + 5, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Computer"), 158, 95, 46, 10,
     false},
    {kFirstHumanId + 6, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Human"), 158, 115, 39, 10, true},
    {kFirstHumanId + 7, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "Computer"), 158, 126, 46, 10,
     false},
    {kNoId, Kind::GroupCentred, QT_TRANSLATE_NOOP("CSetDlg", "Players"), 17, 11, kPlayersGroupWidth,
     143, false},
    {kNoId, Kind::GroupCentred, QT_TRANSLATE_NOOP("CSetDlg", "Number of Players"), 17, 161, 79, 56,
     false},
    {kNoId, Kind::GroupCentred, QT_TRANSLATE_NOOP("CSetDlg", "Board"), 109, 161, 82, 56, false},
    {kNoId, Kind::Static,
     QT_TRANSLATE_NOOP("CSetDlg", "To change a player's marble color, click the marble."), 88, 138,
     162, 8, true},
    {kMarksId, Kind::CheckBox, QT_TRANSLATE_NOOP("CSetDlg", "Marks on marbles"), 123, 224, 70, 10,
     false},
    {kSoundOnId, Kind::CheckBox, QT_TRANSLATE_NOOP("CSetDlg", "Sound On"), 123, 238, 48, 10, false},
    {kNoId, Kind::Static, QT_TRANSLATE_NOOP("CSetDlg", "Pace:"), 123, 254, 20, 8, true},
    {kPaceId, Kind::PaceBox, "", 145, 252, 52, 40, false},
    {kNoId, Kind::GroupLeft, QT_TRANSLATE_NOOP("CSetDlg", "Board size"), 17, 222, 79, 40, false},
    {kSmallBoardId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "640 x 480"), 33, 234, 47, 10, true},
    {kLargeBoardId, Kind::Radio, QT_TRANSLATE_NOOP("CSetDlg", "1280 x 960"), 33, 246, 51, 10,
     false},
    // Each seat's skill, beside its marble on the Computer button's row.
    {kNoId, Kind::Static, QT_TRANSLATE_NOOP("CSetDlg", "Language:"), kLanguageColumn, 165, 80, 8,
     true},
    {kLanguageId, Kind::LanguageBox, "", kLanguageColumn, 176, 90, 40, false},
    {kFirstSkillId, Kind::SkillBox, "", 232, 31, 46, 40, false},
    {kFirstSkillId + 1, Kind::SkillBox, "", 232, 62, 46, 40, false},
    {kFirstSkillId + 2, Kind::SkillBox, "", 232, 93, 46, 40, false},
    {kFirstSkillId + 3, Kind::SkillBox, "", 232, 124, 46, 40, false},
};

// The keyboard's way to a seat's colour: a focusable button over the marble the dialog paints.
// The mouse reaches the dialog through it, so a press changes the colour as before; Space (or a
// screen reader's press) clicks it.
class ColourMarble : public QAbstractButton {
public:
    ColourMarble(int seat, QWidget* parent) : QAbstractButton(parent) {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(
            QCoreApplication::translate("CSetDlg", "Player %1 color", "screen reader's name")
                .arg(seat + 1));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (hasFocus()) {
            QPainter painter(this);
            DrawFocusRing(painter, size(), 1);
        }
    }
};

// A marble colour's name for a screen reader, in the player's language.
QString ColourWord(int colour) {
    return QString::fromStdString(TranslatedPlaces().Colour(colour));
}

constexpr int kDialogWidth = 303;
constexpr int kDialogHeight = 277;

// The control of `row`, made on `dialog`; radios join `group`, a new one where a group starts.
QWidget* MakeControl(CSetDlg* dialog, const ControlRow& row, QButtonGroup*& group) {
    const QString text =
        *row.text == '\0' ? QString() : QCoreApplication::translate("CSetDlg", row.text);
    QWidget* widget = nullptr;
    switch (row.kind) {
        case Kind::DefaultButton:
        case Kind::Button: {
            auto* button = new QPushButton(text, dialog);
            button->setDefault(row.kind == Kind::DefaultButton);
            button->setAutoDefault(false);
            QObject::connect(button, &QPushButton::clicked, dialog,
                             row.id == kOkId ? &CSetDlg::accept : &CSetDlg::reject);
            widget = button;
            break;
        }
        case Kind::Radio: {
            auto* radio = new QRadioButton(text, dialog);
            if (row.startsGroup || group == nullptr) {
                group = new QButtonGroup(dialog);
            }
            group->addButton(radio, row.id);
            if (row.id >= kFirstHumanId && row.id < kFirstHumanId + 2 * kSeatCount) {
                // Four Human and four Computer buttons: the screen reader says whose each is.
                const int offset = row.id - kFirstHumanId;
                radio->setAccessibleName(
                    offset % 2 == 0
                        ? QCoreApplication::translate("CSetDlg", "Player %1 is a person",
                                                      "screen reader's name of a Human button")
                              .arg(offset / 2 + 1)
                        : QCoreApplication::translate("CSetDlg", "Player %1 is a computer",
                                                      "screen reader's name of a Computer button")
                              .arg(offset / 2 + 1));
            }
            widget = radio;
            break;
        }
        case Kind::Static: {
            auto* label = new QLabel(text, dialog);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            break;
        }
        case Kind::Edit:
            widget = new QLineEdit(dialog);
            break;
        case Kind::GroupCentred:
        case Kind::GroupLeft: {
            auto* box = new QGroupBox(text, dialog);
            box->setAlignment(row.kind == Kind::GroupCentred ? Qt::AlignHCenter : Qt::AlignLeft);
            widget = box;
            break;
        }
        case Kind::CheckBox:
            widget = new QCheckBox(
                row.id == kMarksId ? QCoreApplication::translate("CSetDlg", row.text) : text,
                dialog);
            break;
        case Kind::SkillBox: {
            auto* box = new QComboBox(dialog);
            box->addItems({QCoreApplication::translate("CSetDlg", "Easy", "computer skill"),
                           QCoreApplication::translate("CSetDlg", "Classic", "computer skill"),
                           QCoreApplication::translate("CSetDlg", "Strong", "computer skill"),
                           QCoreApplication::translate("CSetDlg", "Expert", "computer skill")});
            const QString name =
                QCoreApplication::translate("CSetDlg", "Player %1 skill", "screen reader's name")
                    .arg(row.id - kFirstSkillId + 1);
            box->setAccessibleName(name);
            // Here a screen reader names a combo box by the label it is labelled by, not by its
            // accessible name: an unseen label says whose box it is.
            auto* label = new QLabel(name, dialog);
            label->setTextFormat(Qt::PlainText);
            label->hide();
            label->setBuddy(box);
            widget = box;
            break;
        }
        case Kind::PaceBox: {
            auto* box = new QComboBox(dialog);
            box->addItems({QCoreApplication::translate("CSetDlg", "As designed", "pace"),
                           QCoreApplication::translate("CSetDlg", "Quick", "pace")});
            widget = box;
            break;
        }
        case Kind::LanguageBox: {
            auto* box = new QComboBox(dialog);
            box->addItem(
                QCoreApplication::translate("CSetDlg", "System language", "the desktop's language"),
                QString());
            // Each language by its own name, so that a player finds theirs in any language;
            // English first, the language of the game's own texts.
            box->addItem(QString::fromUtf8(kEnglish.ownName), QLatin1String(kEnglish.code));
            for (const LanguageName& language : kLanguages) {
                box->addItem(QString::fromUtf8(language.ownName), QLatin1String(language.code));
            }
            widget = box;
            break;
        }
    }
    if (row.kind != Kind::Radio) {
        group = nullptr;
    }
    return widget;
}

// The width `box` needs to show its longest item whole beside its arrow.
int ComboWidthFor(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = box->rect();
    const int room =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    int longest = 0;
    for (int i = 0; i < box->count(); ++i) {
        longest = std::max(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    }
    // The style draws the text a pixel in from each side of that room.
    return longest + 2 + box->width() - room;
}

// Places the control of `row` from its dialog units, wide enough for its text.
void PlaceControl(const DialogUnits& units, const ControlRow& row, QWidget* widget) {
    units.Place(widget, row.x, row.y, row.width, row.height);
    if (row.kind == Kind::SkillBox || row.kind == Kind::PaceBox || row.kind == Kind::LanguageBox) {
        widget->resize(widget->width(), widget->sizeHint().height());
    }
    if (row.kind == Kind::SkillBox) {
        // A translated skill longer than the box widens it, as far as the Players frame.
        auto* box = static_cast<QComboBox*>(widget);
        const int limit = units.X(17 + kPlayersGroupWidth - 4 - row.x);
        box->resize(std::clamp(ComboWidthFor(box), box->width(), std::max(limit, box->width())),
                    box->height());
    }
    if (row.kind == Kind::PaceBox) {
        // Every pace shows whole: the box grows to the right as far as the Language box's column,
        // clear of Cancel, then to the left (a longer label makes way, see KeepLeftOf).
        auto* box = static_cast<QComboBox*>(widget);
        const int needed = ComboWidthFor(box);
        if (needed > box->width()) {
            const int right =
                std::clamp(box->x() + needed, box->x() + box->width(), units.X(kLanguageColumn));
            box->setGeometry(right - needed, box->y(), needed, box->height());
        }
    }
    if (row.kind == Kind::Radio || row.kind == Kind::CheckBox) {
        // This style's check marks are wider than the template's: keep every text whole.
        widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
    }
    if (row.kind == Kind::Static) {
        // No wider than the name boxes allow, or the Players frame for the hint.
        const int limit = row.x < 87 ? 87 - 2 - row.x : 17 + kPlayersGroupWidth - 4 - row.x;
        FitLabel(static_cast<QLabel*>(widget), units.X(limit));
    }
    if (row.kind == Kind::GroupCentred || row.kind == Kind::GroupLeft) {
        widget->lower();  // a frame around controls must not take their clicks
    }
}

// A label longer than the room before its box (a translated one) reaches left instead of under
// the box.
void KeepLeftOf(QLabel* label, const QWidget* box) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    const int right = box->x() - 2;
    if (label->x() + needed > right) {
        label->setGeometry(right - needed, label->y(), needed, label->height());
    }
}

}  // namespace

CSetDlg::CSetDlg(const Options& current, const Pictures& pictures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      chosen_(current),
      pictures_(pictures) {
    setWindowTitle(QCoreApplication::translate("CSetDlg", "Tarko Options"));
    setModal(true);
    CreateControls();
    OnInitDialog();
}

void CSetDlg::CreateControls() {
    const DialogUnits units(fontMetrics());
    setFixedSize(units.X(kDialogWidth), units.Y(kDialogHeight));
    QButtonGroup* group = nullptr;
    std::vector<QLabel*> labels;
    for (const ControlRow& row : kControls) {
        QWidget* widget = MakeControl(this, row, group);
        PlaceControl(units, row, widget);
        if (row.id != kNoId) {
            controls_[row.id] = widget;
        }
        if ((row.kind == Kind::PaceBox || row.kind == Kind::LanguageBox) && !labels.empty()) {
            labels.back()->setBuddy(widget);  // the label just before names the box
            if (row.kind == Kind::PaceBox) {
                KeepLeftOf(labels.back(), widget);  // it stands beside its box
            }
        }
        if (row.kind == Kind::Static) {
            labels.push_back(static_cast<QLabel*>(widget));
        }
    }
    // The first four texts are the "Player n     Name:" labels of the name boxes.
    for (int s = 0; s < kSeatCount; ++s) {
        labels[static_cast<std::size_t>(s)]->setBuddy(control(kFirstNameEditId + s));
    }
}

QWidget* CSetDlg::control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void CSetDlg::Check(int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(control(id))) {
        button->setChecked(true);
    }
}

int CSetDlg::CheckedId(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id) {
        const auto* button = qobject_cast<const QAbstractButton*>(control(id));
        if (button != nullptr && button->isChecked()) {
            return id;
        }
    }
    return firstId;
}

void CSetDlg::OnInitDialog() {
    const Settings& settings = chosen_.settings;
    colours_ = chosen_.colours;
    for (int s = 0; s < kSeatCount; ++s) {
        const auto seat = static_cast<std::size_t>(s);
        // A 25 x 25 square 20 pixels right of the Human button, roughly level with it.
        const QRect human = control(kFirstHumanId + 2 * s)->geometry();
        // Clear of the Computer button's text, however long its translation is.
        const QWidget* computer = control(kFirstHumanId + 2 * s + 1);
        const int reach = computer->x() + computer->sizeHint().width();
        const int left = std::max(human.x() + human.width() + 20, reach + 4);
        const int h = human.height() / 2;
        hitSquares_[seat] = QRect(left, human.y() - h + 12, kMarbleEdge, kMarbleEdge);
        auto* marble = new ColourMarble(s, this);
        marble->setGeometry(hitSquares_[seat]);
        connect(marble, &QAbstractButton::clicked, this, [this, s] {
            AdvanceColour(s);
            repaint();
        });
        setTabOrder(control(kFirstHumanId + 2 * s + 1), marble);
        colourMarbles_[seat] = marble;
        Check(settings.isHuman[seat] != 0 ? kFirstHumanId + 2 * s : kFirstHumanId + 2 * s + 1);
        static_cast<QLineEdit*>(control(kFirstNameEditId + s))
            ->setText(ShownName(QString::fromStdString(settings.playerName[seat])));
        static_cast<QComboBox*>(control(kFirstSkillId + s))->setCurrentIndex(settings.skill[seat]);
        connect(static_cast<QAbstractButton*>(control(kFirstHumanId + 2 * s + 1)),
                &QAbstractButton::toggled, this, &CSetDlg::UpdateSkillBoxes);
    }
    for (int s = 0; s < kSeatCount; ++s) {
        DescribeColour(s);
    }
    UpdateSkillBoxes();
    Check(kWoodenBoardId + settings.boardStyle);
    Check(kTwoPlayersId - 2 + settings.playerCount);
    Check(kSmallBoardId - 1 + settings.scale);
    static_cast<QCheckBox*>(control(kSoundOnId))->setChecked(settings.soundOn != 0);
    static_cast<QComboBox*>(control(kPaceId))->setCurrentIndex(settings.pace);
    static_cast<QCheckBox*>(control(kMarksId))->setChecked(settings.marks != 0);
    control(kOkId)->setFocus();
}

void CSetDlg::SetLanguage(const QString& choice) {
    auto* box = static_cast<QComboBox*>(control(kLanguageId));
    box->setCurrentIndex(
        std::max(0, box->findData(IsChoosableLanguage(choice) ? choice : QString())));
}

QString CSetDlg::language() const {
    return static_cast<const QComboBox*>(control(kLanguageId))->currentData().toString();
}

void CSetDlg::LimitSizes(const QSize& available, double ratio) {
    for (int id = kSmallBoardId; id <= kLargeBoardId; ++id) {
        const QString misfit = SizeMisfit(id - (kSmallBoardId - 1), available, ratio);
        control(id)->setEnabled(misfit.isEmpty());
        control(id)->setToolTip(misfit);
    }
}

void CSetDlg::KeepSeats() {
    for (int id = kTwoPlayersId; id <= kFourPlayersId; ++id) {
        control(id)->setEnabled(false);
    }
    for (int id = kFirstHumanId; id < kFirstHumanId + 2 * kSeatCount; ++id) {
        control(id)->setEnabled(false);
    }
}

void CSetDlg::UpdateSkillBoxes() {
    for (int s = 0; s < kSeatCount; ++s) {
        const auto* computer =
            static_cast<const QAbstractButton*>(control(kFirstHumanId + 2 * s + 1));
        control(kFirstSkillId + s)->setEnabled(computer->isChecked());
    }
}

void CSetDlg::AdvanceColour(int seat) {
    auto& colour = colours_[static_cast<std::size_t>(seat)];
    const auto taken = [this, seat](int c) {
        for (int other = 0; other < kSeatCount; ++other) {
            if (other != seat && colours_[static_cast<std::size_t>(other)] == c) {
                return true;
            }
        }
        return false;
    };
    do {
        colour = (colour + 1) % kMarbleColourCount;
    } while (taken(colour));
    DescribeColour(seat);
}

void CSetDlg::DescribeColour(int seat) {
    const auto index = static_cast<std::size_t>(seat);
    if (colourMarbles_[index] != nullptr) {
        colourMarbles_[index]->setAccessibleDescription(ColourWord(colours_[index]));
    }
}

void CSetDlg::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    for (int s = 0; s < kSeatCount; ++s) {
        if (hitSquares_[static_cast<std::size_t>(s)].contains(at)) {
            AdvanceColour(s);
            repaint();
        }
    }
    QDialog::mousePressEvent(event);
}

void CSetDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const qreal ratio = painter.deviceTransform().m11();  // the device pixels of one dialog pixel
    for (int s = 0; s < kSeatCount; ++s) {
        const auto seat = static_cast<std::size_t>(s);
        if (ratio == 1.0) {
            painter.drawImage(hitSquares_[seat].topLeft(),
                              pictures_.MarbleSprite(colours_[seat], kMarbleEdge));
            continue;
        }
        // On a scaled screen the marble is drawn in device pixels from the window's own
        // pictures (the 2x ones there), smoothly resized: never blown up pixel by pixel.
        const int edge = qRound(kMarbleEdge * ratio);
        QImage sprite = pictures_.MarbleSprite(colours_[seat], pictures_.MarbleEdge());
        if (sprite.width() != edge) {
            sprite = sprite.scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        painter.drawImage(QRectF(hitSquares_[seat]), sprite);
    }
}

void CSetDlg::accept() {
    Settings& settings = chosen_.settings;
    for (int s = 0; s < kSeatCount; ++s) {
        const auto seat = static_cast<std::size_t>(s);
        const QString text = static_cast<QLineEdit*>(control(kFirstNameEditId + s))->text();
        settings.playerName[seat] = KeptName(text, s);
        settings.isHuman[seat] =
            static_cast<const QAbstractButton*>(control(kFirstHumanId + 2 * s))->isChecked() ? 1
                                                                                             : 0;
        settings.skill[seat] =
            static_cast<const QComboBox*>(control(kFirstSkillId + s))->currentIndex();
    }
    settings.boardStyle = CheckedId(kWoodenBoardId, kBlueBoardId) - kWoodenBoardId;
    settings.playerCount = CheckedId(kTwoPlayersId, kFourPlayersId) - (kTwoPlayersId - 2);
    settings.scale = CheckedId(kSmallBoardId, kLargeBoardId) - (kSmallBoardId - 1);
    chosen_.colours = colours_;
    settings.soundOn = static_cast<const QCheckBox*>(control(kSoundOnId))->isChecked() ? 1 : 0;
    settings.pace = static_cast<const QComboBox*>(control(kPaceId))->currentIndex();
    settings.marks = static_cast<const QCheckBox*>(control(kMarksId))->isChecked() ? 1 : 0;
    QDialog::accept();
}

}  // namespace tarko
