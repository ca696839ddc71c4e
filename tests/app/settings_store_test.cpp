// The settings store on a real INI file: what a hand-edited or broken file gives the game, and a
// store that cannot be written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/settings_store.h"
#include "app_fixture.h"
#include "game/settings.h"

namespace tarko {
namespace {

using testing::SettingsFile;

// Writes INI text to a file, opens a store on it and checks what the readers make of bad, absent
// and valid values. The BadValue table sends one key at a time through ReadStartSettings, and
// StartValue picks out the field to compare. The remaining tests use whole files or the store's
// own read and write calls, with a second store on the same file to show what was really saved.
struct BadValue {
    const char* key;
    const char* stored;  // the text in the file
    int expected;        // what the game then uses
};

class BadStartValue : public ::testing::TestWithParam<BadValue> {};

// Any key not named here is taken as a seat key whose last character is the index, so "hum2" reads
// isHuman[2]. A new kind of key in the table needs its own branch first.
int StartValue(const Settings& s, std::string_view key) {
    if (key == "nump")
        return s.playerCount;
    if (key == "sound")
        return s.soundOn;
    if (key == "board")
        return s.boardStyle;
    if (key == "bsize")
        return s.scale;
    return s.isHuman[static_cast<std::size_t>(key.back() - '0')];
}

TEST_P(BadStartValue, FallsBackToTheKeysDefault) {
    const BadValue& row = GetParam();
    SettingsFile file("[tarko]\n" + QByteArray(row.key) + "=" + row.stored + "\n");
    Settings settings;
    // No row expects -7, so a field that ReadStartSettings left untouched would fail the
    // comparison.
    settings.playerCount = settings.soundOn = settings.boardStyle = settings.scale = -7;
    settings.isHuman = {-7, -7, -7, -7};
    ReadStartSettings(*file.Reopen(), settings);
    EXPECT_EQ(StartValue(settings, row.key), row.expected) << row.key << "=" << row.stored;
}

// Good values stand beside the bad ones to show that they are kept: "3" stays 3 and " 2 " is read
// as 2 despite its spaces, while 1 and 5 players both give 4.
INSTANTIATE_TEST_SUITE_P(Garbage, BadStartValue,
                         ::testing::Values(BadValue{"nump", "seven", 4}, BadValue{"nump", "1", 4},
                                           BadValue{"nump", "5", 4}, BadValue{"nump", "3", 3},
                                           BadValue{"nump", " 2 ", 2}, BadValue{"sound", "2", 0},
                                           BadValue{"sound", "on", 0}, BadValue{"board", "-1", 0},
                                           BadValue{"board", "2", 2},
                                           BadValue{"bsize", "99999999999999999999", 1},
                                           BadValue{"bsize", "2.5", 1}, BadValue{"bsize", "2", 2},
                                           BadValue{"hum0", "1x", 1}, BadValue{"hum1", "", 0},
                                           BadValue{"hum2", "0x1", 0}, BadValue{"hum3", "1", 1}));

TEST(SettingsStore, BrokenFileGivesDefaultsForTheBadKeys) {
    SettingsFile file(
        "\x01\x02garbage line without equals\n[tarko]\nnump=\xff\xfe\nclr1=6\nclr2=-3\nclr3=3.5\n"
        "clr4=5\nname1=\nname2=" +
        QByteArray(300, 'x') + "\n[[[\n");
    auto store = file.Reopen();
    Settings settings;
    ReadStartSettings(*store, settings);
    ReadNames(*store, settings);
    EXPECT_EQ(settings.playerCount, 4);
    // A bad colour falls back to the seat's own index: 6, -3 and 3.5 give 0, 1 and 2, and only the
    // valid 5 is kept.
    EXPECT_EQ(ReadColours(*store), (std::array<int, kSeatCount>{0, 1, 2, 5}));
    EXPECT_EQ(settings.playerName[0], "Player");
    EXPECT_EQ(settings.playerName[1], std::string(kMaxNameLength, 'x'));
    // The file has no name3 at all, so this is the default for an absent key, where name1 was
    // present but empty.
    EXPECT_EQ(settings.playerName[2], "Tavin");
}

TEST(SettingsStore, ValuesSurviveIntoTheNextRun) {
    SettingsFile file;
    {
        // The inner block destroys this store before the next one opens, so the values read below
        // must come from the file.
        auto store = file.Reopen();
        store->WriteProfileString(kSettingsSection, "name1", "Anne, Bob & <b>Co</b>");
        store->WriteProfileInt(kSettingsSection, "clr1", 5);
        ASSERT_TRUE(store->Flush());
    }
    auto store = file.Reopen();
    EXPECT_EQ(store->GetProfileString(kSettingsSection, "name1", "?"), "Anne, Bob & <b>Co</b>");
    EXPECT_EQ(store->GetProfileInt(kSettingsSection, "clr1", 0), 5);
    EXPECT_EQ(store->GetProfileInt(kSettingsSection, "clr2", 1), 1);
    EXPECT_EQ(store->GetProfileString(kSettingsSection, "name2", "Ozzo"), "Ozzo");
}

TEST(SettingsStore, AHandWrittenListIsReadAsOneText) {
    SettingsFile file("[tarko]\nname1=Anne, Bob\n");
    // Qt's INI format takes an unquoted comma as a list separator, so the store has to give the
    // parts back as one string.
    EXPECT_EQ(file.Reopen()->GetProfileString(kSettingsSection, "name1", "?"), "Anne, Bob");
}

TEST(SettingsStore, AnUncreatablePathKeepsTheValuesForTheRun) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    // A regular file stands where the path needs a folder, so the folders below it cannot be made,
    // whatever the user's permissions.
    QFile(blocker).open(QIODevice::WriteOnly);
    QtSettingsStore store(blocker + QStringLiteral("/Vellicor/tarko.conf"));
    store.WriteProfileInt(kSettingsSection, "bsize", 2);
    EXPECT_FALSE(store.Flush());
    // The fallback passed is 1, so a 2 can only be the value written before the failed flush.
    EXPECT_EQ(store.GetProfileInt(kSettingsSection, "bsize", 1), 2);
}

}  // namespace
}  // namespace tarko
