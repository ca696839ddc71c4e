// The game kept between runs by the window: a saved game comes back at start, a damaged one is set
// aside with a message, the game in progress is saved on Exit, and a won game leaves no file.
#include "app/autosave.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "app/picture_button.h"
#include "app_fixture.h"
#include "game/saved_game.h"

namespace tarko::testing {
namespace {

// Follows the saved game through its file, both by way of the main window and by calling Autosave
// directly. The fixture keeps the file in a temporary folder, and the tests write it, read it back
// and list what was set aside, so they judge by what is on disk. Failing saves are provoked by
// putting a regular file where a folder is needed, and lifted again by removing it. The window
// shows its report later from the event loop, so those checks process events first.
class AutosaveTest : public AppTest {
protected:
    QString Path() const { return data_.filePath(QStringLiteral("Vellicor/tarko/game.json")); }
    // Makes the folders itself, because nothing exists below the temporary folder until this or a
    // successful save creates it.
    void Write(const QByteArray& text) const {
        QDir().mkpath(data_.filePath(QStringLiteral("Vellicor/tarko")));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Gives an empty array for a missing file too, so callers that must tell missing from empty
    // also check that the file exists.
    QByteArray Read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// The damaged files set aside beside the saved game, oldest name first.
    QStringList SetAside() const {
        // The date and time in the name make the order by name an order by age.
        return QDir(data_.filePath(QStringLiteral("Vellicor/tarko")))
            .entryList({QStringLiteral("game.json.bad-*")}, QDir::Files, QDir::Name);
    }
    QString Aside(const QString& name) const {
        return data_.filePath(QStringLiteral("Vellicor/tarko/") + name);
    }
    // A four-seat game with seat 2, its only person, to move and a 3 on the die. The other seats
    // have all four marbles in their start holes, numbered upwards from the first.
    static SavedGame Midgame() {
        SavedGame game;
        game.currentSeat = 2;
        game.firstSeat = 1;
        game.dieValue = 3;
        game.dieShown = 1;
        for (int s = 0; s < kSeatCount; ++s) {
            SavedSeat& seat = game.seats[s];
            seat.name = "Seat " + std::to_string(s);
            seat.colour = s;
            seat.isHuman = s == 2 ? 1 : 0;
            const int first = LandmarksOf(s).firstStartHole;
            seat.holes = {first, first + 1, first + 2, first + 3};
        }
        // Takes the last marble of seat 2 out of its start hole to two holes past the entry, so a
        // restored position can be told from a new game.
        game.seats[2].holes[3] = LandmarksOf(2).entryHole + 2;
        return game;
    }

    // The fixture's TearDown drops the window before this folder is removed, so a save on closing
    // still has a place to go.
    QTemporaryDir data_;
};

TEST_F(AutosaveTest, ASavedGameComesBackInPlaceOfTheWelcome) {
    const std::string text = SaveGameJson(Midgame());
    Write(QByteArray::fromStdString(text));
    // The settings ask for two players and another name, so the four players and "Seat 2's turn."
    // below can only come from the saved game.
    Open("[tarko]\nnump=2\nname3=Stored\n", Path());

    EXPECT_EQ(state().welcomeShown, 0);
    EXPECT_EQ(state().gameInProgress, 1);
    EXPECT_EQ(state().statusText, "Seat 2's turn.");
    EXPECT_EQ(state().settings.playerCount, 4);
    // The table holds four marbles a seat, so the fourth marble of seat 2 is at 2 * 4 + 3 = 11.
    EXPECT_EQ(HoleNumberOf(state().board.layout, state().board.marbles[11].hole),
              LandmarksOf(2).entryHole + 2);
    EXPECT_TRUE(window().button(kRollDieId)->isEnabled());
    // Reading it changed nothing on disk.
    EXPECT_EQ(Read(Path()).toStdString(), text);
}

TEST_F(AutosaveTest, ADamagedFileIsSetAsideAndSaidOnce) {
    // Cutting the text after 100 bytes leaves JSON that breaks off in the middle.
    const QByteArray damaged = QByteArray::fromStdString(SaveGameJson(Midgame())).left(100);
    Write(damaged);
    Open({}, Path());

    EXPECT_EQ(state().statusText, "The saved game could not be read.");
    EXPECT_EQ(state().welcomeShown, 1);
    EXPECT_EQ(state().gameInProgress, 0);
    // The file must be moved and not copied: its old name is gone, and one file with the same
    // bytes stands beside it.
    EXPECT_FALSE(QFile::exists(Path()));
    ASSERT_EQ(SetAside().size(), 1);
    EXPECT_EQ(Read(Aside(SetAside().front())), damaged);

    // The next start is a normal one.
    Open({}, Path());
    EXPECT_EQ(state().statusText, "Welcome to Tarko");
}

TEST_F(AutosaveTest, EveryDamagedFileSetAsideIsKeptUnderADatedName) {
    // The two contents differ, so a second file that overwrote the first would show in the
    // comparison.
    const QByteArray first = "{\"format\": 1, damaged";
    const QByteArray second = "not a saved game at all";
    Write(first);
    EXPECT_TRUE(Autosave(Path()).Load().unreadable);
    Write(second);
    EXPECT_TRUE(Autosave(Path()).Load().unreadable);

    const QStringList aside = SetAside();
    ASSERT_EQ(aside.size(), 2) << aside.join(QLatin1Char(' ')).toStdString();
    // game.json.bad-YYYYMMDD-HHMMSS, and a counter when the second comes within the same second.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^game\\.json\\.bad-\\d{8}-\\d{6}(-\\d+)?$"))
                    .match(aside.front())
                    .hasMatch())
        << aside.front().toStdString();
    // Both lists are sorted because only the contents count here, not which of the two names holds
    // which.
    QList<QByteArray> contents{Read(Aside(aside[0])), Read(Aside(aside[1]))};
    QList<QByteArray> written{first, second};
    std::sort(contents.begin(), contents.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(contents, written);
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(AutosaveTest, NewGameSavesExitSavesAsItStandsAndAWinRemovesTheFile) {
    Open("[tarko]\nhum0=1\n", Path());
    // Opening the window without a saved game must not create one.
    EXPECT_FALSE(QFile::exists(Path()));
    window().Command(kNewGameId);
    // Read back from the file and compared with the game in memory, so the save has to be complete
    // by the time the command returns.
    std::optional<SavedGame> saved = LoadGameJson(Read(Path()).toStdString());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved, window().game().CaptureGame());

    // A change since the turn boundary is saved on Exit.
    state().settings.playerName[1] = "Renamed";
    // The name was changed directly in the state with no turn in between, so the new name can
    // reach the file only through the save on Exit.
    window().Command(kExitId);
    saved = LoadGameJson(Read(Path()).toStdString());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->seats[1].name, "Renamed");

    Autosave(Path()).Won(0);
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(AutosaveTest, AFolderThatCannotBeMadeKeepsNothingAndBreaksNothing) {
    QTemporaryDir dir;
    // A regular file stands where the path needs a folder, so making the folder fails even for a
    // user who may write anywhere.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Autosave autosave(dir.filePath(QStringLiteral("file/tarko/game.json")));
    EXPECT_FALSE(autosave.Save(Midgame()));
    EXPECT_FALSE(autosave.Load().game.has_value());
    // A missing file is not a damaged one: Load gives neither a game nor the unreadable mark.
    EXPECT_FALSE(autosave.Load().unreadable);
}

// A save that fails is reported once with Qt's reason, not at every turn, and again only after a
// later save has succeeded and another has failed.
TEST_F(AutosaveTest, AFailedSaveIsReportedOnceUntilASaveSucceeds) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    // Clears the folder tree that a successful save left here and puts a regular file in its
    // place. Gives false if the file could not be made.
    const auto block = [&blocker] {
        QDir(blocker).removeRecursively();
        QFile file(blocker);
        return file.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(block());
    Autosave autosave(dir.filePath(QStringLiteral("file/tarko/game.json")));
    QStringList reports;
    autosave.SetFailureReport([&reports](const QString& reason) { reports << reason; });

    // (blocked, saved, reports so far)
    const struct {
        bool blocked;
        bool saved;
        qsizetype reports;
    } steps[] = {{true, false, 1}, {true, false, 1}, {true, false, 1}, {false, true, 1},
                 {false, true, 1}, {true, false, 2}, {true, false, 2}};
    // The three failures at the start give one report. The two successes add none but arm the
    // report again, so the next failure raises the count to 2 and the one after it leaves it
    // there.
    for (const auto& step : steps) {
        if (step.blocked) {
            ASSERT_TRUE(block());
        } else {
            // On the second open step this name is already a folder, which the call leaves alone,
            // and the save replaces the existing file.
            QFile::remove(blocker);
        }
        autosave.TurnBoundary(Midgame());
        EXPECT_EQ(QFile::exists(autosave.path()), step.saved);
        EXPECT_EQ(reports.size(), step.reports);
    }
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_FALSE(reports.front().isEmpty());
}

// In the window the report is a box that neither blocks nor takes the keys, opened from the event
// loop after the turn boundary, never from inside it.
TEST_F(AutosaveTest, TheWindowSaysOnceThatTheGameCouldNotBeSaved) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Searches the top-level widgets by text, since a box that is not modal cannot be found as the
    // active modal widget.
    const auto shown = [] {
        QList<QMessageBox*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible() &&
                box->text().startsWith(QStringLiteral("Your game could not be saved: "))) {
                boxes << box;
            }
        }
        return boxes;
    };
    Open("[tarko]\nhum0=1\nhum1=1\nhum2=1\nhum3=1\nsound=0\n",
         dir.filePath(QStringLiteral("file/tarko/game.json")));

    window().Command(kNewGameId);  // a turn boundary: the save fails
    EXPECT_TRUE(shown().isEmpty()) << "opened inside the turn boundary";
    // Runs the opening that the failed save left in the event queue.
    QApplication::processEvents();
    QList<QMessageBox*> boxes = shown();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(boxes.front()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("file/tarko/game.json")));
    // With an empty reason the text would go straight from the colon to the path in brackets,
    // leaving two spaces before the bracket.
    EXPECT_FALSE(
        boxes.front()->text().startsWith(QStringLiteral("Your game could not be saved:  (")))
        << "no reason given";
    EXPECT_EQ(state().gameInProgress, 1) << "the game went on";
    boxes.front()->close();

    // Two more failures with no success between them; events are processed afterwards so that a
    // queued box would have appeared.
    window().SaveGame();
    window().SaveGame();
    QApplication::processEvents();
    EXPECT_TRUE(shown().isEmpty()) << "said again before any save succeeded";

    // With the blocker gone the save can make the folders and the file. That success is what
    // allows another report.
    ASSERT_TRUE(QFile::remove(blocker));
    window().SaveGame();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("file/tarko/game.json"))));
    // The save turned the blocked name into a folder, so the whole tree must go before the regular
    // file can take its place again.
    ASSERT_TRUE(QDir(blocker).removeRecursively());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    window().SaveGame();
    QApplication::processEvents();
    EXPECT_EQ(shown().size(), 1) << "a failure after a success is said again";
}

}  // namespace
}  // namespace tarko::testing
