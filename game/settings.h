// The options that persist between runs: the in-memory record, every stored key with its default
// and range, the store interface, and the read and write orders of the game.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "rules/board.h"

namespace tarko {

inline constexpr std::string_view kSettingsSection = "tarko";
inline constexpr std::size_t kMaxNameLength = 12;  // in characters

/// The options in memory. The marble colours live in the marble table instead.
struct Settings {
    std::int32_t playerCount = 4;
    std::int32_t soundOn = 0;
    std::int32_t boardStyle = 0;
    std::int32_t scale = 1;
    std::array<std::int32_t, kSeatCount> isHuman{1, 0, 0, 0};
    std::array<std::string, kSeatCount> playerName{"Player", "Ozzo", "Tavin", "Nubbs"};
    /// Each seat's skill when the computer plays it: 0 Easy, 1 Classic, 2 Strong, 3 Expert
    /// (rules/skills.h).
    std::array<std::int32_t, kSeatCount> skill{1, 1, 1, 1};
    /// How quickly the game goes: 0 As designed, 1 Quick (game/pace.h).
    std::int32_t pace = 0;
    /// Whether each seat's marbles and plate carry the seat's mark: 0 no, 1 yes (ui/marks.h).
    std::int32_t marks = 0;
};

/// One integer key of the store with its default and the range of values the game accepts.
struct IntKey {
    std::string_view key;
    int defaultValue;
    int min;
    int max;
};

// Integer keys: read at start in this order, then the colours at every board set-up.
inline constexpr std::array<IntKey, 8> kStartKeys{{
    {"nump", 4, 2, 4},
    {"sound", 0, 0, 1},
    {"board", 0, 0, 2},
    {"bsize", 1, 1, 2},
    {"hum0", 1, 0, 1},
    {"hum1", 0, 0, 1},
    {"hum2", 0, 0, 1},
    {"hum3", 0, 0, 1},
}};
inline constexpr std::array<IntKey, kSeatCount> kColourKeys{{
    {"clr1", 0, 0, 5},
    {"clr2", 1, 0, 5},
    {"clr3", 2, 0, 5},
    {"clr4", 3, 0, 5},
}};
inline constexpr std::array<IntKey, kSeatCount> kSkillKeys{{
    {"skill0", 1, 0, 3},
    {"skill1", 1, 0, 3},
    {"skill2", 1, 0, 3},
    {"skill3", 1, 0, 3},
}};
inline constexpr IntKey kPaceKey{"pace", 0, 0, 1};
inline constexpr IntKey kMarksKey{"marks", 0, 0, 1};
inline constexpr std::array<std::string_view, kSeatCount> kNameKeys{"name1", "name2", "name3",
                                                                    "name4"};
inline constexpr std::array<std::string_view, kSeatCount> kDefaultNames{"Player", "Ozzo", "Tavin",
                                                                        "Nubbs"};

/// A per-user store of integers and texts in sections. Missing keys give the default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) = 0;
    virtual std::string GetProfileString(std::string_view section, std::string_view key,
                                         std::string_view defaultValue) = 0;
    virtual void WriteProfileInt(std::string_view section, std::string_view key, int value) = 0;
    virtual void WriteProfileString(std::string_view section, std::string_view key,
                                    std::string_view value) = 0;
    /// Commits the writes so far; false when they could not be kept.
    virtual bool Flush() = 0;
};

/// What the options dialog chooses: the settings and each seat's marble colour.
struct Options {
    Settings settings;
    std::array<int, kSeatCount> colours{0, 1, 2, 3};
};

/// A store that lives only as long as the process: for headless runs and tests.
class MemoryStore : public SettingsStore {
public:
    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) override;
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) override;
    void WriteProfileInt(std::string_view section, std::string_view key, int value) override;
    void WriteProfileString(std::string_view section, std::string_view key,
                            std::string_view value) override;
    bool Flush() override;

    int flushCount = 0;
    std::map<std::string, std::string, std::less<>> values;  // "section/key" -> text
};

/// Reads "nump", "sound", "board", "bsize", "hum0".."hum3" in this order; a value out of range
/// falls back to its key's default.
void ReadStartSettings(SettingsStore& store, Settings& settings);

/// Reads "name1".."name4" in this order; an empty stored name gives the seat's default name and
/// an over-long one (edited by hand) is cut to 12 characters.
void ReadNames(SettingsStore& store, Settings& settings);

/// Reads "skill0".."skill3" into the settings; a skill out of 0..3 falls back to 1 (Classic).
void ReadSkills(SettingsStore& store, Settings& settings);

/// Reads "pace" into the settings; a pace out of 0..1 falls back to 0 (As designed).
void ReadPace(SettingsStore& store, Settings& settings);

/// Reads "marks" into the settings; a value out of 0..1 falls back to 0 (no marks).
void ReadMarks(SettingsStore& store, Settings& settings);

/// Reads "clr1".."clr4" (defaults 0 to 3); a colour out of 0..5 falls back to the seat's default.
std::array<int, kSeatCount> ReadColours(SettingsStore& store);

/// A name as it is kept: cut to its first 12 characters, or the seat's default name when empty.
std::string CleanName(std::string_view name, int seat);

/// The possessive suffix of a name: "'" when it ends in s or S, else "'s".
std::string_view PossessiveSuffix(std::string_view name);

/// Writes the options dialog's OK batch: names (already cleaned), "hum0".."hum3", "board",
/// "bsize", "clr1".."clr4", "sound", "skill0".."skill3", "pace", "marks", then one
/// flush. "nump" is not
/// written here.
void WriteOptions(SettingsStore& store, const Settings& settings,
                  const std::array<int, kSeatCount>& colours);

/// Writes "nump" and flushes: done only when a changed player count is applied.
void WritePlayerCount(SettingsStore& store, int playerCount);

}  // namespace tarko
