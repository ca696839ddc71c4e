/*
 * Pins how the settings travel between a Settings and a key-value store: the keys, the order of
 * the calls, and the value used when a stored one is missing or bad. The reading tests plant
 * values under the section "tarko" in a MemoryStore, run the readers and compare the fields they
 * filled. Where the order counts, a RecordingStore takes its place, logging each call before
 * passing it on. Start settings are read before names, and a batch of writes ends in a single
 * flush.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/settings.h"

namespace tarko {
namespace {

// A store that remembers the order of every call.
class RecordingStore : public MemoryStore {
public:
    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) override {
        log.push_back("get " + std::string(key));
        // The qualified call goes to the base class directly; a plain one would come back to this
        // override without end. Reads of ints and of strings log alike, so the log does not tell
        // them apart.
        return MemoryStore::GetProfileInt(section, key, defaultValue);
    }
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) override {
        log.push_back("get " + std::string(key));
        return MemoryStore::GetProfileString(section, key, defaultValue);
    }
    void WriteProfileInt(std::string_view section, std::string_view key, int value) override {
        // Logs the value as the caller passed it, so a test sees what was sent to the store, for
        // example "write nump=2".
        log.push_back("write " + std::string(key) + "=" + std::to_string(value));
        MemoryStore::WriteProfileInt(section, key, value);
    }
    void WriteProfileString(std::string_view section, std::string_view key,
                            std::string_view value) override {
        log.push_back("write " + std::string(key) + "=" + std::string(value));
        MemoryStore::WriteProfileString(section, key, value);
    }
    bool Flush() override {
        log.push_back("flush");
        return MemoryStore::Flush();
    }
    std::vector<std::string> log;
};

TEST(Settings, FreshUserGetsTheDefaultsInOrder) {
    RecordingStore store;
    Settings settings;
    settings.playerCount = 0;  // make sure every field is really read
    settings.scale = 0;
    // The log expected below shows the two readers one after the other. Mind the numbering of the
    // keys: hum counts the seats from 0, name from 1, so name1 belongs to the seat of hum0.
    ReadStartSettings(store, settings);
    ReadNames(store, settings);
    EXPECT_EQ(store.log,
              (std::vector<std::string>{"get nump", "get sound", "get board", "get bsize",
                                        "get hum0", "get hum1", "get hum2", "get hum3", "get name1",
                                        "get name2", "get name3", "get name4"}));
    EXPECT_EQ(settings.playerCount, 4);
    EXPECT_EQ(settings.soundOn, 0);
    EXPECT_EQ(settings.boardStyle, 0);
    EXPECT_EQ(settings.scale, 1);
    EXPECT_EQ(settings.isHuman, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(settings.playerName,
              (std::array<std::string, 4>{"Player", "Ozzo", "Tavin", "Nubbs"}));
    // Comes after the log was compared, since the reads made here are not part of the order
    // checked above.
    EXPECT_EQ(ReadColours(store), (std::array<int, 4>{0, 1, 2, 3}));
}

TEST(Settings, OutOfRangeValuesFallBackToTheirDefaults) {
    struct Case {
        const char* key;
        const char* stored;
        // A pointer to member lets each row name the field its key should fill, so one loop serves
        // them all.
        int Settings::*field;
        int expected;
    };
    for (const Case& c :
         {Case{"nump", "5", &Settings::playerCount, 4},
          Case{"nump", "1", &Settings::playerCount, 4},
          Case{"nump", "3", &Settings::playerCount, 3},
          Case{"board", "3", &Settings::boardStyle, 0},
          Case{"board", "2", &Settings::boardStyle, 2}, Case{"bsize", "0", &Settings::scale, 1},
          Case{"bsize", "2", &Settings::scale, 2}, Case{"sound", "7", &Settings::soundOn, 0},
          Case{"sound", "banana", &Settings::soundOn, 0}, Case{"bsize", "2x", &Settings::scale, 1},
          Case{"nump", "99999999999999", &Settings::playerCount, 4}}) {
        MemoryStore store;
        // Writes the raw text straight into the map, under section, slash and key, because
        // WriteProfileInt could not store "banana" or "2x". The whole text has to be a number in
        // range: "2x" gives the default 1, not 2, and a number too large for an int gives the
        // default as well.
        store.values[std::string("tarko/") + c.key] = c.stored;
        Settings settings;
        ReadStartSettings(store, settings);
        EXPECT_EQ(settings.*c.field, c.expected) << c.key << "=" << c.stored;
    }
    MemoryStore store;
    store.WriteProfileInt("tarko", "hum2", 2);
    // The clr keys count from 1, so clr3 fills index 2. The 6 is out of range and gives that
    // seat's own default, 2; the -1 gives 0; the 5 is the highest colour and is kept.
    store.WriteProfileInt("tarko", "clr3", 6);
    store.WriteProfileInt("tarko", "clr1", -1);
    store.WriteProfileInt("tarko", "clr4", 5);
    Settings settings;
    ReadStartSettings(store, settings);
    EXPECT_EQ(settings.isHuman[2], 0);
    EXPECT_EQ(ReadColours(store), (std::array<int, 4>{0, 1, 2, 5}));
}

TEST(Settings, SkillsAreReadWithClassicForAnythingOutOfRange) {
    struct Case {
        const char* stored;  // under "skill2"; nullptr leaves the key missing
        int expected;
    };
    for (const Case& c : {Case{nullptr, 1}, Case{"0", 0}, Case{"1", 1}, Case{"2", 2}, Case{"3", 3},
                          Case{"4", 1}, Case{"-1", 1}, Case{"strong", 1}, Case{"2 ", 1}}) {
        MemoryStore store;
        if (c.stored != nullptr)
            store.values["tarko/skill2"] = c.stored;
        // A second key with a value other than the default shows that each seat reads its own: a
        // stored "3" for seat 2 gives 2, 1, 3, 1.
        store.values["tarko/skill0"] = "2";
        Settings settings;
        ReadSkills(store, settings);
        EXPECT_EQ(settings.skill, (std::array<int, 4>{2, 1, c.expected, 1}))
            << (c.stored ? c.stored : "missing");
    }
}

TEST(Settings, ThePaceAndTheMarksAreReadWithTheirDefaultForAnythingOutOfRange) {
    struct Case {
        const char* stored;  // nullptr leaves the key missing
        int expected;
    };
    for (const Case& c : {Case{nullptr, 0}, Case{"0", 0}, Case{"1", 1}, Case{"2", 0}, Case{"-1", 0},
                          Case{"quick", 0}, Case{"1 ", 0}}) {
        MemoryStore store;
        if (c.stored != nullptr) {
            // The two keys share the rows because both take 0 or 1 and fall back to 0.
            store.values["tarko/pace"] = c.stored;
            store.values["tarko/marks"] = c.stored;
        }
        Settings settings;
        settings.pace = 7;  // make sure the keys are really read
        settings.marks = 7;
        ReadPace(store, settings);
        ReadMarks(store, settings);
        EXPECT_EQ(settings.pace, c.expected) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(settings.marks, c.expected) << (c.stored ? c.stored : "missing");
    }
}

TEST(Settings, NamesAreCutAndDefaulted) {
    // The cut falls after the twelfth character, here the space, and the space is kept. An empty
    // name becomes the default of the seat passed in.
    EXPECT_EQ(CleanName("Bartholomew the Great", 0), "Bartholomew ");
    EXPECT_EQ(CleanName("", 2), "Tavin");
    EXPECT_EQ(CleanName("Exactly12chr", 1), "Exactly12chr");
    EXPECT_EQ(CleanName("Ångström-Ödön-Ü", 3), "Ångström-Ödö");  // characters, not bytes
    MemoryStore store;
    store.WriteProfileString("tarko", "name2", "");
    store.WriteProfileString("tarko", "name3", "A name typed into the file by hand");
    Settings settings;
    ReadNames(store, settings);
    EXPECT_EQ(settings.playerName[1], "Ozzo");
    EXPECT_EQ(settings.playerName[2], "A name typed");
}

// An s in either case takes the bare apostrophe. Names are not trimmed first, so the space after
// "Nubbs " counts as the last character and gives "'s".
TEST(Settings, PossessiveSuffixLooksAtTheLastCharacterOnly) {
    EXPECT_EQ(PossessiveSuffix("Player"), "'s");
    EXPECT_EQ(PossessiveSuffix("Nubbs"), "'");
    EXPECT_EQ(PossessiveSuffix("BOSS"), "'");
    EXPECT_EQ(PossessiveSuffix("Nubbs "), "'s");
}

TEST(Settings, OptionsOkWritesOneBatchInOrderWithoutThePlayerCount) {
    RecordingStore store;
    Settings settings;
    settings.playerCount = 2;
    // The names go in as typed and are cleaned on the way out: the first is cut to twelve
    // characters, and the empty one is stored as "Ozzo", the default of seat 1.
    settings.playerName = {"A very long name", "", "Tavin", "Nubbs"};
    settings.isHuman = {1, 1, 0, 0};
    settings.boardStyle = 2;
    settings.scale = 2;
    settings.soundOn = 1;
    settings.skill = {1, 0, 2, 1};
    settings.pace = 1;
    settings.marks = 1;
    // The colours are passed beside the settings, not in them. The player count of 2 set above
    // must not show up in the log.
    WriteOptions(store, settings, {4, 1, 2, 3});
    EXPECT_EQ(store.log, (std::vector<std::string>{"write name1=A very long ",
                                                   "write name2=Ozzo",
                                                   "write name3=Tavin",
                                                   "write name4=Nubbs",
                                                   "write hum0=1",
                                                   "write hum1=1",
                                                   "write hum2=0",
                                                   "write hum3=0",
                                                   "write board=2",
                                                   "write bsize=2",
                                                   "write clr1=4",
                                                   "write clr2=1",
                                                   "write clr3=2",
                                                   "write clr4=3",
                                                   "write sound=1",
                                                   "write skill0=1",
                                                   "write skill1=0",
                                                   "write skill2=2",
                                                   "write skill3=1",
                                                   "write pace=1",
                                                   "write marks=1",
                                                   "flush"}));
    // Cleared so that the next comparison sees the calls of WritePlayerCount alone, which does its
    // own flush.
    store.log.clear();
    WritePlayerCount(store, 2);
    EXPECT_EQ(store.log, (std::vector<std::string>{"write nump=2", "flush"}));
}

}  // namespace
}  // namespace tarko
