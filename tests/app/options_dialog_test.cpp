// The options dialog through the main window's Options command, round trip through a settings file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <vector>

#include "app/options_dialog.h"
#include "app/picture_button.h"
#include "app_fixture.h"

namespace tarko {
namespace {

using testing::AppTest;
using testing::WhenModal;

// The click goes to the dialog itself rather than to a child control, at the centre of the seat's
// square, so the dialog must work out from the position which marble was hit.
void ClickMarble(CSetDlg& dialog, int seat) {
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, dialog.hitSquare(seat).center());
}

// The seats' name boxes have consecutive ids, so seat 2 is `kFirstNameEditId + 2`. The cast is not
// checked at run time, so `seat` must be one the dialog has a box for.
void SetName(CSetDlg& dialog, int seat, const QString& name) {
    static_cast<QLineEdit*>(dialog.control(kFirstNameEditId + seat))->setText(name);
}

// `id` must belong to a button of some kind (push button, radio or check box), since the
// static_cast does not check it. A real mouse click is sent, so the dialog's own handlers run as
// they would for a player.
void Click(CSetDlg& dialog, int id) {
    QTest::mouseClick(static_cast<QAbstractButton*>(dialog.control(id)), Qt::LeftButton);
}

/// Answers the next message box with `button`, recording its text.
[[nodiscard]] testing::Pending AnswerMessage(QMessageBox::StandardButton button, QString* text) {
    // The handler has to be in place before the click that brings up the message. `text` is
    // written when the box appears, so it must point at something that is still alive then, and
    // the callers hold the returned Pending until that moment has passed.
    return WhenModal([button, text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A modal widget of another kind fails the test here instead of being dereferenced as
        // null. The assertion ends just this handler, not the test that registered it.
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(button)->click();
    });
}

// Shared by the tests that go through the Options command. The parameterised fixtures below derive
// from it too, to use the same round trip.
class OptionsTest : public AppTest {
protected:
    /// Opens the options, runs `edit` on the dialog, then presses OK or Cancel.
    void RunOptions(std::function<void(CSetDlg&)> edit, int closeWith) {
        // The handler is registered before the command runs, because the command does not come
        // back until the modal dialog has closed. Both captures are copies. Once RunOptions
        // returns, the caller can check the state and the settings file straight away.
        const auto pending = WhenModal([edit, closeWith](QWidget* modal) {
            auto* dialog = dynamic_cast<CSetDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Tarko Options");
            edit(*dialog);
            // Closing is the handler's last step, after the edits. Leaving the dialog open would
            // keep the command below from returning.
            Click(*dialog, closeWith);
        });
        window().Command(kOptionsId);
    }
    // Reads the colours from the marbles on the board, not from the settings, so it shows whether
    // a choice reached the game. Each seat owns four marbles in a row, and index `4 * s` is the
    // seat's first: 0, 4, 8 and 12.
    std::array<int, kSeatCount> SeatColours() const {
        std::array<int, kSeatCount> colours{};
        for (int s = 0; s < kSeatCount; ++s) {
            colours[static_cast<std::size_t>(s)] =
                window_->game().state().board.marbles[static_cast<std::size_t>(4 * s)].colour;
        }
        return colours;
    }
};

// One pass through OK covers several rules at once: a long name is cut, an empty one falls back to
// the seat's default, a short one is kept, and colours skip those held by other seats.
TEST_F(OptionsTest, OkStoresCutAndDefaultedNamesAndCycledColours) {
    Open();
    RunOptions(
        [](CSetDlg& dialog) {
            SetName(dialog, 0, QStringLiteral("Bartholomew Jones"));
            SetName(dialog, 2, QString());
            SetName(dialog, 3, QStringLiteral("Jo"));
            // Order matters for these two clicks. Seat 0 leaves 0 and skips 1, 2 and 3, which are
            // held, to reach 4. Seat 1 then leaves 1, skips 2, 3 and the newly taken 4, and
            // reaches 5.
            ClickMarble(dialog, 0);
            ClickMarble(dialog, 1);
            Click(dialog, 1022);  // seat 0 played by the computer
            Click(dialog, kBlueBoardId);
            Click(dialog, kSoundOnId);
        },
        kOkId);

    const Settings& settings = state().settings;
    // "Bartholomew Jones" is cut to 12 characters, which leaves the space after the first name in
    // place. Seat 1 was not edited and seat 2 was emptied, so both show their default names.
    EXPECT_EQ(settings.playerName,
              (std::array<std::string, 4>{"Bartholomew ", "Ozzo", "Tavin", "Jo"}));
    EXPECT_EQ(SeatColours(), (std::array<int, 4>{4, 5, 2, 3}));
    // Seat 0 was the one person at the table, so handing it to the computer leaves no human seat.
    EXPECT_EQ(settings.isHuman, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(settings.boardStyle, 2);
    EXPECT_EQ(settings.soundOn, 1);

    // The file is opened afresh and read into a new Settings, so the checks below prove that the
    // values were written and not just held in memory.
    auto stored = file().Reopen();
    Settings next;
    ReadStartSettings(*stored, next);
    ReadNames(*stored, next);
    EXPECT_EQ(next.playerName, settings.playerName);
    EXPECT_EQ(next.isHuman, settings.isHuman);
    EXPECT_EQ(next.boardStyle, 2);
    EXPECT_EQ(next.soundOn, 1);
    EXPECT_EQ(ReadColours(*stored), (std::array<int, 4>{4, 5, 2, 3}));
    // The number of players was not changed, so OK leaves its key out of the file.
    EXPECT_EQ(stored->GetProfileString(kSettingsSection, "nump", "unset"), "unset");
}

TEST_F(OptionsTest, CancelChangesNothing) {
    // Name keys count from 1, so `name2` belongs to seat 1. The skill keys used further down count
    // from 0.
    Open("[tarko]\nname2=Rex\n");
    RunOptions(
        [](CSetDlg& dialog) {
            SetName(dialog, 1, QStringLiteral("Other"));
            ClickMarble(dialog, 0);
            ClickMarble(dialog, 3);
            Click(dialog, 1030);
        },
        kCancelId);
    EXPECT_EQ(state().settings.playerName[1], "Rex");
    EXPECT_EQ(SeatColours(), (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(state().settings.scale, 1);
    // The file had no colour key to begin with, and the two marble clicks before Cancel must not
    // have created one.
    EXPECT_EQ(file().Reopen()->GetProfileString(kSettingsSection, "clr1", "unset"), "unset");
}

// The skill boxes have consecutive ids by seat. The index of the chosen entry is the value that is
// stored, so an entry's place in the list matters as well as its text.
QComboBox* SkillBox(CSetDlg& dialog, int seat) {
    return static_cast<QComboBox*>(dialog.control(kFirstSkillId + seat));
}

// Each seat's skill box shows the stored skill (Classic for a value out of range), is enabled
// only while the seat is played by the computer, and OK stores the choice with the other options.
TEST_F(OptionsTest, SkillsAreShownEnabledForComputerSeatsAndStored) {
    // Skill keys count from 0, so these lines set seats 1, 2 and 3. Seat 0 has no key and gets the
    // default 1, and the 7 of seat 2 is out of range and also becomes 1, which gives the indexes
    // 1, 2, 1, 0.
    Open("[tarko]\nskill1=2\nskill2=7\nskill3=0\n");
    RunOptions(
        [](CSetDlg& dialog) {
            EXPECT_EQ(SkillBox(dialog, 0)->count(), 4);
            EXPECT_EQ(SkillBox(dialog, 0)->itemText(0), "Easy");
            EXPECT_EQ(SkillBox(dialog, 0)->itemText(2), "Strong");
            EXPECT_EQ(SkillBox(dialog, 0)->itemText(3), "Expert");
            const std::array<int, 4> shown{
                SkillBox(dialog, 0)->currentIndex(), SkillBox(dialog, 1)->currentIndex(),
                SkillBox(dialog, 2)->currentIndex(), SkillBox(dialog, 3)->currentIndex()};
            EXPECT_EQ(shown, (std::array<int, 4>{1, 2, 1, 0}));
            EXPECT_FALSE(SkillBox(dialog, 0)->isEnabled());  // seat 0 is a person
            EXPECT_TRUE(SkillBox(dialog, 1)->isEnabled());
            Click(dialog, 1022);  // seat 0 to the computer: its box opens
            EXPECT_TRUE(SkillBox(dialog, 0)->isEnabled());
            Click(dialog, 1023);  // seat 1 to a person: its box closes, keeping its choice
            EXPECT_FALSE(SkillBox(dialog, 1)->isEnabled());
            SkillBox(dialog, 0)->setCurrentIndex(2);
            SkillBox(dialog, 3)->setCurrentIndex(1);
        },
        kOkId);
    // Seat 0 has its new choice 2, seat 1 keeps its 2 although a person plays it now, seat 2 has
    // the fallback 1 in place of the stored 7, and seat 3 went from 0 to 1.
    EXPECT_EQ(state().settings.skill, (std::array<std::int32_t, 4>{2, 2, 1, 1}));
    Settings next;
    ReadSkills(*file().Reopen(), next);
    EXPECT_EQ(next.skill, (std::array<std::int32_t, 4>{2, 2, 1, 1}));
}

TEST_F(OptionsTest, CancelKeepsTheSkills) {
    Open("[tarko]\nskill2=0\n");
    RunOptions([](CSetDlg& dialog) { SkillBox(dialog, 2)->setCurrentIndex(2); }, kCancelId);
    // Seat 2 keeps the stored 0 and not the 2 picked before Cancel. The other seats have no key
    // and show the default 1.
    EXPECT_EQ(state().settings.skill, (std::array<std::int32_t, 4>{1, 1, 0, 1}));
    EXPECT_EQ(file().Reopen()->GetProfileString(kSettingsSection, "skill2", "unset"), "0");
}

// The pace box shows the stored pace (As designed for a value out of range); OK stores the choice
// and the game plays at it from then on, Cancel keeps the pace as it was.
TEST_F(OptionsTest, ThePaceIsShownStoredAndKeptOnCancel) {
    // `stored` is a line of the settings file, `shown` and `chosen` are indexes in the box, and
    // `after` is the pace the running game must have once the dialog has closed.
    struct Row {
        const char* stored;
        int shown;
        int chosen;
        int closeWith;
        int after;
    };
    for (const Row& row : {Row{"pace=1", 1, 0, kOkId, 0}, Row{"pace=3", 0, 1, kOkId, 1},
                           Row{"pace=0", 0, 1, kCancelId, 0}}) {
        SCOPED_TRACE(row.stored);
        // On the first pass nothing is open yet, and the test framework calls TearDown once more
        // after the last row, so TearDown has to cope with both.
        TearDown();  // the previous row's window goes before the next one opens
        Open(QByteArray("[tarko]\n") + row.stored + "\n");
        RunOptions(
            [row](CSetDlg& dialog) {
                auto* box = static_cast<QComboBox*>(dialog.control(kPaceId));
                EXPECT_EQ(box->count(), 2);
                EXPECT_EQ(box->itemText(0), "As designed");
                EXPECT_EQ(box->itemText(1), "Quick");
                EXPECT_EQ(box->currentIndex(), row.shown);
                box->setCurrentIndex(row.chosen);
            },
            row.closeWith);
        EXPECT_EQ(state().settings.pace, row.after);
        Settings next;
        ReadPace(*file().Reopen(), next);
        // After OK the file holds the choice. After Cancel it is as it was, so reading it gives
        // the value the box first showed: in the last row 1 was chosen, but 0 is read back.
        EXPECT_EQ(next.pace, row.closeWith == kOkId ? row.after : row.shown);
    }
}

// The marks box shows the stored choice (off for a value out of range); OK stores the choice and
// the board shows it at once, Cancel keeps it as it was.
TEST_F(OptionsTest, MarksOnMarblesAreShownStoredAndKeptOnCancel) {
    // The box works with true and false while the setting is a number, so `shown` and `chosen` are
    // bools and `after` is 0 or 1.
    struct Row {
        const char* stored;
        bool shown;
        bool chosen;
        int closeWith;
        int after;
    };
    for (const Row& row :
         {Row{"marks=1", true, false, kOkId, 0}, Row{"marks=2", false, true, kOkId, 1},
          Row{"", false, true, kCancelId, 0}}) {
        SCOPED_TRACE(row.stored);
        TearDown();
        Open(QByteArray("[tarko]\n") + row.stored + "\n");
        RunOptions(
            [row](CSetDlg& dialog) {
                auto* box = static_cast<QCheckBox*>(dialog.control(kMarksId));
                EXPECT_EQ(box->text(), "Marks on marbles");
                EXPECT_EQ(box->isChecked(), row.shown);
                box->setChecked(row.chosen);
            },
            row.closeWith);
        EXPECT_EQ(state().settings.marks, row.after);
        Settings next;
        ReadMarks(*file().Reopen(), next);
        // The same rule as for the pace, with `shown` turned into the number that the file reader
        // gives.
        EXPECT_EQ(next.marks, row.closeWith == kOkId ? row.after : (row.shown ? 1 : 0));
    }
}

// The expected colours cover all four seats, not just those clicked, so a click that changed
// another seat's colour would also fail.
struct ColourClicks {
    std::vector<int> seats;  // the marbles clicked, in order
    std::array<int, kSeatCount> colours;
};

// WithParamInterface adds the parameter alone. AppTest already brings in the test base class, and
// TestWithParam would bring in a second one.
class ColourPicker : public AppTest, public ::testing::WithParamInterface<ColourClicks> {};

TEST_P(ColourPicker, CyclesPastTheOtherSeatsColours) {
    Open();
    // The dialog is built directly and never run as a modal one, so no handler is needed and its
    // colours can be read while it still exists.
    CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
    dialog.show();
    for (int seat : GetParam().seats) {
        ClickMarble(dialog, seat);
    }
    for (int s = 0; s < kSeatCount; ++s) {
        EXPECT_EQ(dialog.colour(s), GetParam().colours[static_cast<std::size_t>(s)]) << s;
    }
}

// There are six colours, 0 to 5, and four are held at any time, so a seat moves among three: its
// own and the two free ones. Seat 0 goes 0, 4, 5 and back to 0; seat 3 goes 3, 4, 5 and back to 3.
// Seven clicks on seat 2 are two full rounds of three and one more, which ends on 4.
INSTANTIATE_TEST_SUITE_P(FromDefaults, ColourPicker,
                         ::testing::Values(ColourClicks{{0}, {4, 1, 2, 3}},
                                           ColourClicks{{0, 0}, {5, 1, 2, 3}},
                                           ColourClicks{{0, 0, 0}, {0, 1, 2, 3}},
                                           ColourClicks{{0, 1}, {4, 5, 2, 3}},
                                           ColourClicks{{3, 3, 3}, {0, 1, 2, 3}},
                                           ColourClicks{{2, 2, 2, 2, 2, 2, 2}, {0, 1, 4, 3}}));

TEST_F(OptionsTest, ColourPickerSquaresSitBesideTheHumanButtons) {
    Open();
    CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
    for (int s = 0; s < kSeatCount; ++s) {
        // The buttons of one seat are followed by those of the next, two ids further on, hence the
        // step of 2.
        const QRect human = dialog.control(kFirstHumanId + 2 * s)->geometry();
        const QRect square = dialog.hitSquare(s);
        EXPECT_EQ(square.size(), QSize(25, 25));
        EXPECT_EQ(square.left(), human.x() + human.width() + 20);
        // The halving is whole-number division. A button at y 100 with height 21 gives 100 - 10 +
        // 12, so the square starts at 102.
        EXPECT_EQ(square.top(), human.y() - human.height() / 2 + 12);
    }
    // A click beside a square changes nothing.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, dialog.hitSquare(0).topRight() + QPoint(1, 0));
    // The right edge of a QRect is its last column inside, so one pixel further is the first
    // column outside. A square starting at x 100 with width 25 ends at 124, and the click lands on
    // 125.
    EXPECT_EQ(dialog.colour(0), 0);
}

// The number of neighbouring column pairs that are alike over the middle half of `square`: a
// picture blown up pixel by pixel repeats every second or third column.
int RepeatedColumns(const QImage& image, const QRect& square) {
    // A quarter is dropped on every side, since columns of plain background near the edges could
    // be alike without any enlargement. A square of 25 by 25 loses 25 / 4 = 6 on each side and
    // leaves 13 by 13.
    const QRect middle = square.adjusted(square.width() / 4, square.height() / 4,
                                         -square.width() / 4, -square.height() / 4);
    int repeated = 0;
    // Each column is compared with the one to its right, so the loop stops before the last column:
    // 13 columns give 12 pairs.
    for (int x = middle.left(); x < middle.right(); ++x) {
        bool alike = true;
        // One differing pixel is enough to tell two columns apart, so the inner loop ends at the
        // first difference.
        for (int y = middle.top(); y <= middle.bottom() && alike; ++y) {
            alike = image.pixel(x, y) == image.pixel(x + 1, y);
        }
        repeated += alike ? 1 : 0;
    }
    return repeated;
}

TEST_F(OptionsTest, TheMarblesAreSmoothOnAScaledScreen) {
    Open();
    for (const double ratio : {1.25, 1.5, 2.0}) {
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "ratio " << ratio << " scale " << scale);
            // Declared before the dialog, so the pictures are destroyed after the dialog that was
            // given them.
            Pictures pictures;
            pictures.LoadPictures(0, scale, ratio);
            CSetDlg dialog(window().game().CurrentOptions(), pictures, &window());
            // The image is sized in device pixels, and the ratio set on it lets the dialog paint
            // in its usual coordinates at full resolution. Without the ratio it would fill just
            // the top left part. The fill is needed because a new QImage holds undefined pixels.
            QImage image(dialog.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            dialog.render(&image);
            for (int s = 0; s < kSeatCount; ++s) {
                const QRect square = dialog.hitSquare(s);
                // hitSquare answers in dialog coordinates, while the pixels are read in device
                // coordinates, so position and size are multiplied by the ratio. The side of 25
                // becomes 31, 38 or 50.
                const QRect device(
                    QPoint(qRound(square.left() * ratio), qRound(square.top() * ratio)),
                    QSize(qRound(25 * ratio), qRound(25 * ratio)));
                // One equal pair is tolerated. At ratio 2 the middle of the 50 pixel square has 26
                // columns and so 25 pairs, and a picture enlarged by doubling its pixels would
                // make about half of them alike.
                EXPECT_LE(RepeatedColumns(image, device), 1) << "seat " << s;
            }
        }
    }
}

// `storedCount` is what the file must hold for the number of players, with "unset" meaning that
// the key is absent.
struct PlayerCountCase {
    bool gameRunning;
    QMessageBox::StandardButton answer;  // to the new-game question, when it is asked
    int expectedCount;
    const char* storedCount;
};

class PlayerCountChange : public OptionsTest,
                          public ::testing::WithParamInterface<PlayerCountCase> {};

// Changing the number of players during a game needs the player's consent. Refusing it keeps the
// old count and the game, yet the other changes made in the dialog are still stored.
TEST_P(PlayerCountChange, AppliesOrKeepsTheOldCount) {
    const PlayerCountCase& c = GetParam();
    Open();
    if (c.gameRunning) {
        window().game().OnNewGame();
        // The marble is moved off its starting hole to tell the two outcomes apart: it stays on 40
        // if the game goes on and is back on 0 if a new one was set up.
        state().board.marbles[0].hole = state().board.layout.holes[40];
    }
    QString question;
    if (c.gameRunning) {
        // Declared outside the handler so that it outlives it. A Pending local to the handler
        // would depend on when the handler ends, while this one lasts until the command has
        // returned.
        testing::Pending answer;
        const auto pending = WhenModal([&question, &answer, c](QWidget* modal) {
            auto* dialog = dynamic_cast<CSetDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            Click(*dialog, kTwoPlayersId);
            SetName(*dialog, 0, QStringLiteral("Ann"));
            // Must come before the click on OK, because that click raises the question and does
            // not return until it has been answered.
            answer = AnswerMessage(c.answer, &question);
            Click(*dialog, kOkId);
        });
        window().Command(kOptionsId);
        EXPECT_EQ(question,
                  "Changing the number of players requires starting a new game.\n"
                  "Start a new game?");
    } else {
        RunOptions([](CSetDlg& dialog) { Click(dialog, kTwoPlayersId); }, kOkId);
    }
    EXPECT_EQ(state().settings.playerCount, c.expectedCount);
    auto stored = file().Reopen();
    EXPECT_EQ(stored->GetProfileString(kSettingsSection, "nump", "unset"), c.storedCount);
    // Seats 1 and 3 sit out with two players; the marble moved before stays only when kept.
    EXPECT_EQ(state().board.marbles[4].inPlay, c.expectedCount == 2 ? 0 : 1);
    if (c.gameRunning) {
        // The name is stored after Yes and after No alike.
        EXPECT_EQ(stored->GetProfileString(kSettingsSection, "name1", "?"), "Ann");
        EXPECT_EQ(HoleNumberOf(state().board.layout, state().board.marbles[0].hole),
                  c.answer == QMessageBox::No ? 40 : 0);
        // Holds for both answers: the old game continues or a new one has begun.
        EXPECT_EQ(state().gameInProgress, 1);
    }
}

// With no game running the question is not asked, so the answer is NoButton and the count changes
// at once. With No the count stays at 4 and its key is never written.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerCountChange,
                         ::testing::Values(PlayerCountCase{false, QMessageBox::NoButton, 2, "2"},
                                           PlayerCountCase{true, QMessageBox::Yes, 2, "2"},
                                           PlayerCountCase{true, QMessageBox::No, 4, "unset"}));

struct StoredChoiceCase {
    const char* settings;
    int checkedBoard;  // the radio of the stored board style
    int checkedSize;   // the radio of the stored board size
};

class StoredChoices : public OptionsTest, public ::testing::WithParamInterface<StoredChoiceCase> {};

TEST_P(StoredChoices, AreCheckedWhenTheDialogOpens) {
    const StoredChoiceCase& c = GetParam();
    Open(c.settings);
    std::vector<int> checked;
    RunOptions(
        [&checked](CSetDlg& dialog) {
            // All radios of both groups are looked at and those checked are collected in this
            // order, board first and size second. A group with none or two checked gives a list of
            // the wrong length and fails as well.
            for (int id :
                 {kWoodenBoardId, kMarbleBoardId, kBlueBoardId, kSmallBoardId, kLargeBoardId}) {
                if (static_cast<QAbstractButton*>(dialog.control(id))->isChecked()) {
                    checked.push_back(id);
                }
            }
        },
        kCancelId);
    EXPECT_EQ(checked, (std::vector<int>{c.checkedBoard, c.checkedSize}));
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredChoices,
                         ::testing::Values(StoredChoiceCase{"[tarko]\nboard=0\nbsize=1\n",
                                                            kWoodenBoardId, kSmallBoardId},
                                           StoredChoiceCase{"[tarko]\nboard=1\nbsize=2\n",
                                                            kMarbleBoardId, kLargeBoardId},
                                           StoredChoiceCase{"[tarko]\nboard=2\nbsize=1\n",
                                                            kBlueBoardId, kSmallBoardId}));

// Changing the board style alone shows the new style's board at once.
TEST_F(OptionsTest, AStyleChangeAloneRedrawsTheBoardInTheNewStyle) {
    Open();
    // Each pass starts from the style the pass before left, so the redraw is tested on changes
    // between styles in one window.
    for (int style : {2, 1, 0}) {
        RunOptions([style](CSetDlg& dialog) { Click(dialog, kWoodenBoardId + style); }, kOkId);
        // The three style radios have consecutive ids and the pictures consecutive numbers, so
        // style 2 is the third radio and picture 159.
        const QImage board(QStringLiteral(":/tarko/pictures/%1.bmp").arg(157 + style));
        ASSERT_FALSE(board.isNull());
        const QImage shot = window().grab().toImage();
        for (const QPoint at : {QPoint(170, 15), QPoint(175, 440), QPoint(600, 120)}) {
            // The same point is read in the window and in the picture, which holds because the
            // board is drawn from the window's top left corner at its own size. The mask drops the
            // alpha byte, which may differ between the two images.
            EXPECT_EQ(shot.pixel(at) & RGB_MASK, board.pixel(at) & RGB_MASK)
                << "style " << style << " at " << at.x() << "," << at.y();
        }
    }
}

// The settings cannot be written at all here, and the choices must still hold in the running game.
TEST(OptionsWithBrokenStore, OkKeepsTheOptionsForTheRun) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    // Creates an empty file and closes it at the end of the statement. The store's path then uses
    // that file as a directory, so the settings file can never be created.
    QFile(blocker).open(QIODevice::WriteOnly);
    QtSettingsStore store(blocker + QStringLiteral("/tarko.conf"));
    CTarkoDlg window(store);
    window.show();
    const auto pending = WhenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<CSetDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        SetName(*dialog, 1, QStringLiteral("Kept"));
        Click(*dialog, kMarbleBoardId);
        Click(*dialog, kOkId);
    });
    window.Command(kOptionsId);
    EXPECT_EQ(window.game().state().settings.playerName[1], "Kept");
    EXPECT_EQ(window.game().state().settings.boardStyle, 1);
    // Confirms that the store really was unable to write, without which the checks above would
    // prove nothing about a broken store.
    EXPECT_FALSE(store.Flush());
}

}  // namespace
}  // namespace tarko

namespace tarko {
namespace {

struct ResumeCase {
    int seat;          // whose turn it is (seat 0 a person, the others the computer)
    int awaitingPick;  // 1: the person has rolled and must pick
    int closeWith;     // OK or Cancel
    bool rollDieEnabled;
    int awaitingPickAfter;
};

// Opening the options interrupts a turn, and these cases check that closing them puts the game
// back in a state where the turn can go on.
class ResumeAfterOptions : public OptionsTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeAfterOptions, GivesTheTurnBack) {
    const ResumeCase& c = GetParam();
    Open();
    window().game().OnNewGame();
    state().currentSeat = c.seat;
    state().awaitingPick = c.awaitingPick;
    // Both the state and the button are switched off first, so an enabled button afterwards can
    // only come from what happened when the options were opened and closed.
    state().rollDieEnabled = 0;
    window().EnableRollDie(false);
    // Nothing is edited, so the result depends on the turn and the closing button alone.
    RunOptions([](CSetDlg&) {}, c.closeWith);
    EXPECT_EQ(window().button(kRollDieId)->isEnabled(), c.rollDieEnabled);
    EXPECT_EQ(state().awaitingPick, c.awaitingPickAfter);
    EXPECT_EQ(state().currentSeat, c.seat);
}

// A person who has not rolled gets the die back. One who has rolled keeps the pending pick with
// the die off, after OK and Cancel alike. On a computer seat the die stays off and a pending pick
// is cleared: seat 1 goes from 1 to 0.
INSTANTIATE_TEST_SUITE_P(Turns, ResumeAfterOptions,
                         ::testing::Values(ResumeCase{0, 0, kOkId, true, 0},
                                           ResumeCase{0, 1, kOkId, false, 1},
                                           ResumeCase{0, 1, kCancelId, false, 1},
                                           ResumeCase{1, 1, kCancelId, false, 0},
                                           ResumeCase{2, 0, kOkId, false, 0}));

}  // namespace
}  // namespace tarko
