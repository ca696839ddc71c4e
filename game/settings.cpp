// Reading and writing the options in the store, with every value checked on the way in.
#include "game/settings.h"

#include <exception>
#include <limits>
#include <string>

namespace tarko {
namespace {

// Joins the two with a slash, "a" and "b" giving "a/b". Reads and writes both build their keys
// here, so they meet on the same entry.
std::string StoreKey(std::string_view section, std::string_view key) {
    std::string k(section);
    k += '/';
    k += key;
    return k;
}

// A value out of range gives way to the default and is not clamped: with a range of 1 to 2 and a
// default of 1, a stored 7 reads as 1.
int ReadChecked(SettingsStore& store, const IntKey& key) {
    const int value = store.GetProfileInt(kSettingsSection, key.key, key.defaultValue);
    return value < key.min || value > key.max ? key.defaultValue : value;
}

// The byte length of the first `count` UTF-8 characters of `text`.
std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    // Each pass takes one lead byte and then its continuation bytes (10xxxxxx), so a cut never
    // splits a character. For "né", three bytes long, a count of 1 gives 1 and a count of 2 gives
    // 3.
    std::size_t bytes = 0;
    for (std::size_t chars = 0; bytes < text.size() && chars < count; ++chars) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
            ++bytes;  // continuation bytes belong to the same character
        }
    }
    return bytes;
}

}  // namespace

// Values are held as text, so a number is parsed at each read. A missing entry, text that is not
// wholly a number and a number too large for int all yield the default.
int MemoryStore::GetProfileInt(std::string_view section, std::string_view key, int defaultValue) {
    const auto it = values.find(StoreKey(section, key));
    if (it == values.end())
        return defaultValue;
    // std::stoll throws when there are no digits or the number overflows long long; the catch
    // turns both into the default.
    try {
        std::size_t used = 0;
        const long long value = std::stoll(it->second, &used);
        // `used` is where parsing stopped: "12px" stops at 2 of 4 characters and is refused.
        // Parsing as long long lets the int limits be tested before the cast.
        if (used != it->second.size() || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max()) {
            return defaultValue;
        }
        return static_cast<int>(value);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

std::string MemoryStore::GetProfileString(std::string_view section, std::string_view key,
                                          std::string_view defaultValue) {
    const auto it = values.find(StoreKey(section, key));
    // An entry stored as an empty string comes back empty; the default stands in for a missing
    // one.
    return it == values.end() ? std::string(defaultValue) : it->second;
}

void MemoryStore::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    // Numbers and strings share one map, so a later write of either kind under the same key
    // replaces the earlier one.
    values[StoreKey(section, key)] = std::to_string(value);
}

void MemoryStore::WriteProfileString(std::string_view section, std::string_view key,
                                     std::string_view value) {
    values[StoreKey(section, key)] = std::string(value);
}

bool MemoryStore::Flush() {
    // The map is already up to date, so a flush has nothing to write and is merely counted.
    ++flushCount;
    return true;
}

void ReadStartSettings(SettingsStore& store, Settings& settings) {
    // Values are taken by position, so the order of kStartKeys matters: entries 0 to 3 are the
    // ones named below, and one human flag per seat follows from entry 4. WriteOptions relies on
    // the same offset.
    std::array<int, kStartKeys.size()> v{};
    for (std::size_t i = 0; i < kStartKeys.size(); ++i)
        v[i] = ReadChecked(store, kStartKeys[i]);
    settings.playerCount = v[0];
    settings.soundOn = v[1];
    settings.boardStyle = v[2];
    settings.scale = v[3];
    for (int s = 0; s < kSeatCount; ++s)
        settings.isHuman[s] = v[4 + s];
}

void ReadNames(SettingsStore& store, Settings& settings) {
    for (int s = 0; s < kSeatCount; ++s) {
        // The default passed to the store covers a missing name; CleanName covers one stored empty
        // and cuts one that is too long.
        settings.playerName[s] =
            CleanName(store.GetProfileString(kSettingsSection, kNameKeys[s], kDefaultNames[s]), s);
    }
}

void ReadSkills(SettingsStore& store, Settings& settings) {
    for (int s = 0; s < kSeatCount; ++s)
        settings.skill[s] = ReadChecked(store, kSkillKeys[s]);
}

void ReadPace(SettingsStore& store, Settings& settings) {
    settings.pace = ReadChecked(store, kPaceKey);
}

void ReadMarks(SettingsStore& store, Settings& settings) {
    settings.marks = ReadChecked(store, kMarksKey);
}

// The colours are returned apart from Settings, and WriteOptions takes them the same way. Each is
// checked on its own, so two seats can come back with the same colour.
std::array<int, kSeatCount> ReadColours(SettingsStore& store) {
    std::array<int, kSeatCount> colours{};
    for (int s = 0; s < kSeatCount; ++s)
        colours[s] = ReadChecked(store, kColourKeys[s]);
    return colours;
}

// `seat` indexes the default names unchecked and must be a valid seat. The length limit counts
// UTF-8 characters, not bytes.
std::string CleanName(std::string_view name, int seat) {
    if (name.empty())
        return std::string(kDefaultNames[seat]);
    return std::string(name.substr(0, PrefixBytes(name, kMaxNameLength)));
}

std::string_view PossessiveSuffix(std::string_view name) {
    // "James" takes a bare apostrophe, "Anna" an apostrophe and s. The empty test must come first,
    // since back() needs at least one character.
    return !name.empty() && (name.back() == 's' || name.back() == 'S') ? "'" : "'s";
}

// Names are cleaned and human flags reduced to 0 or 1; the other values are written as given and
// meet their range check when read back. The player count is left to WritePlayerCount.
void WriteOptions(SettingsStore& store, const Settings& settings,
                  const std::array<int, kSeatCount>& colours) {
    for (int s = 0; s < kSeatCount; ++s) {
        store.WriteProfileString(kSettingsSection, kNameKeys[s],
                                 CleanName(settings.playerName[s], s));
    }
    for (int s = 0; s < kSeatCount; ++s) {
        store.WriteProfileInt(kSettingsSection, kStartKeys[4 + s].key, settings.isHuman[s] ? 1 : 0);
    }
    store.WriteProfileInt(kSettingsSection, "board", settings.boardStyle);
    store.WriteProfileInt(kSettingsSection, "bsize", settings.scale);
    for (int s = 0; s < kSeatCount; ++s) {
        store.WriteProfileInt(kSettingsSection, kColourKeys[s].key, colours[s]);
    }
    store.WriteProfileInt(kSettingsSection, "sound", settings.soundOn);
    for (int s = 0; s < kSeatCount; ++s) {
        store.WriteProfileInt(kSettingsSection, kSkillKeys[s].key, settings.skill[s]);
    }
    store.WriteProfileInt(kSettingsSection, kPaceKey.key, settings.pace);
    store.WriteProfileInt(kSettingsSection, kMarksKey.key, settings.marks);
    // One flush after the last write covers the whole set.
    store.Flush();
}

void WritePlayerCount(SettingsStore& store, int playerCount) {
    store.WriteProfileInt(kSettingsSection, "nump", playerCount);
    store.Flush();
}

}  // namespace tarko
