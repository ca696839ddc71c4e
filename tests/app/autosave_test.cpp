// The game kept between runs by the window: a saved game comes back at start, a damaged one is set
// aside with a message, the game in progress is saved on Exit, and a won game leaves no file.
#include "app/autosave.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/picture_button.h"
#include "app_fixture.h"
#include "game/saved_game.h"

namespace tarko::testing {
namespace {

class AutosaveTest : public AppTest {
protected:
    QString Path() const { return data_.filePath(QStringLiteral("Vellicor/tarko/game.json")); }
    void Write(const QByteArray& text) const {
        QDir().mkpath(data_.filePath(QStringLiteral("Vellicor/tarko")));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray Read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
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
        game.seats[2].holes[3] = LandmarksOf(2).entryHole + 2;
        return game;
    }

    QTemporaryDir data_;
};

TEST_F(AutosaveTest, ASavedGameComesBackInPlaceOfTheWelcome) {
    const std::string text = SaveGameJson(Midgame());
    Write(QByteArray::fromStdString(text));
    Open("[tarko]\nnump=2\nname3=Stored\n", Path());

    EXPECT_EQ(state().welcomeShown, 0);
    EXPECT_EQ(state().gameInProgress, 1);
    EXPECT_EQ(state().statusText, "Seat 2's turn.");
    EXPECT_EQ(state().settings.playerCount, 4);
    EXPECT_EQ(HoleNumberOf(state().board.layout, state().board.marbles[11].hole),
              LandmarksOf(2).entryHole + 2);
    EXPECT_TRUE(window().button(kRollDieId)->isEnabled());
    // Reading it changed nothing on disk.
    EXPECT_EQ(Read(Path()).toStdString(), text);
}

TEST_F(AutosaveTest, ADamagedFileIsSetAsideAndSaidOnce) {
    const QByteArray damaged = QByteArray::fromStdString(SaveGameJson(Midgame())).left(100);
    Write(damaged);
    Open({}, Path());

    EXPECT_EQ(state().statusText, "The saved game could not be read.");
    EXPECT_EQ(state().welcomeShown, 1);
    EXPECT_EQ(state().gameInProgress, 0);
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_EQ(Read(Path() + QStringLiteral(".bad")), damaged);

    // The next start is a normal one.
    Open({}, Path());
    EXPECT_EQ(state().statusText, "Welcome to Tarko");
}

TEST_F(AutosaveTest, NewGameSavesExitSavesAsItStandsAndAWinRemovesTheFile) {
    Open("[tarko]\nhum0=1\n", Path());
    EXPECT_FALSE(QFile::exists(Path()));
    window().Command(kNewGameId);
    std::optional<SavedGame> saved = LoadGameJson(Read(Path()).toStdString());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved, window().game().CaptureGame());

    // A change since the turn boundary is saved on Exit.
    state().settings.playerName[1] = "Renamed";
    window().Command(kExitId);
    saved = LoadGameJson(Read(Path()).toStdString());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->seats[1].name, "Renamed");

    Autosave(Path()).Won(0);
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(AutosaveTest, AFolderThatCannotBeMadeKeepsNothingAndBreaksNothing) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Autosave autosave(dir.filePath(QStringLiteral("file/tarko/game.json")));
    EXPECT_FALSE(autosave.Save(Midgame()));
    EXPECT_FALSE(autosave.Load().game.has_value());
    EXPECT_FALSE(autosave.Load().unreadable);
}

}  // namespace
}  // namespace tarko::testing
