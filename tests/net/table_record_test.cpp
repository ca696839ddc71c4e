// What a table announces about itself, and the checks on what a finder reads from the network.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/table_record.h"

namespace tarko::net {
namespace {

// Tests the text that passes between a table and its finders, in both directions. Announced
// strings are read into a record or refused as a whole, and a record turned into strings must read
// back equal. Names are covered twice: one check accepts or refuses a name as it stands, while the
// other function repairs a name, whose non-empty result must then pass that first check. The cases
// sit in tables whose label is printed on failure.
struct TxtCase {
    const char* what;
    std::vector<std::string> strings;
    std::optional<TableRecord> expected;
};

TEST(TableRecord, ReadsWellFormedTxtAndRefusesTheRest) {
    const std::vector<std::string> tooMany = [] {
        std::vector<std::string> strings{"protocol=1", "seats=1"};
        // The count starts at the two valid facts and runs up to and including kMaxTxtStrings,
        // which leaves one string more than the limit. The added keys are distinct and unknown, so
        // nothing but the number of strings can cause the refusal.
        for (std::size_t i = strings.size(); i <= kMaxTxtStrings; ++i) {
            strings.push_back("k" + std::to_string(i) + "=v");
        }
        return strings;
    }();
    // Refusal cases keep the rest of the record valid where they can, so that one defect decides
    // the result. The zero byte needs the explicit length 8, since a plain literal would end at
    // "seats=1" and be accepted.
    const std::vector<TxtCase> cases{
        {"both facts", {"protocol=1", "seats=2"}, TableRecord{1, 2}},
        {"in any order", {"seats=0", "protocol=1"}, TableRecord{1, 0}},
        {"keys in any case", {"PROTOCOL=7", "Seats=3"}, TableRecord{7, 3}},
        {"unknown keys left", {"protocol=2", "seats=1", "colour=blue", "flag"}, TableRecord{2, 1}},
        {"no seats", {"protocol=1"}, std::nullopt},
        {"no protocol", {"seats=1"}, std::nullopt},
        {"nothing", {}, std::nullopt},
        {"more seats than a table has", {"protocol=1", "seats=4"}, std::nullopt},
        {"protocol 0", {"protocol=0", "seats=1"}, std::nullopt},
        {"a sign", {"protocol=1", "seats=-1"}, std::nullopt},
        {"a plus", {"protocol=+1", "seats=1"}, std::nullopt},
        {"a leading zero", {"protocol=1", "seats=01"}, std::nullopt},
        {"an empty value", {"protocol=1", "seats="}, std::nullopt},
        {"a known key without a value", {"protocol=1", "seats"}, std::nullopt},
        {"a space in the value", {"protocol=1 ", "seats=1"}, std::nullopt},
        {"a number past an int", {"protocol=99999999999", "seats=1"}, std::nullopt},
        {"a key twice", {"protocol=1", "seats=1", "seats=1"}, std::nullopt},
        {"a key twice in two cases", {"protocol=1", "Seats=1", "seats=2"}, std::nullopt},
        {"an empty key", {"protocol=1", "seats=1", "=x"}, std::nullopt},
        {"a control character in a key", {"protocol=1", "seats=1", "k\x01=v"}, std::nullopt},
        {"a zero byte in a value", {"protocol=1", std::string("seats=1\0", 8)}, std::nullopt},
        {"too many strings", tooMany, std::nullopt},
    };
    for (const TxtCase& c : cases) {
        EXPECT_EQ(ReadTableTxt(c.strings), c.expected) << c.what;
    }
}

TEST(TableRecord, AnnouncesOnlyTheProtocolAndTheOpenSeats) {
    for (int seats = 0; seats <= kMaxOpenSeats; ++seats) {
        const TableRecord record{kProtocolVersion, seats};
        const std::vector<std::string> strings = TableTxt(record);
        EXPECT_EQ(ReadTableTxt(strings), record) << seats;
        ASSERT_EQ(strings.size(), 2u);
        for (const std::string& text : strings) {
            // A string without an equals sign is kept whole as the key, because substr takes npos
            // as "to the end". An extra flag would therefore fail the check below too.
            const std::string key = text.substr(0, text.find('='));
            EXPECT_TRUE(key == "protocol" || key == "seats") << text;
        }
    }
}

struct NameCase {
    const char* what;
    std::string text;
    bool plain;
};

TEST(TableRecord, PlainNamesAreWellFormedUtf8WithoutControlCharacters) {
    // The limit counts bytes, not characters. The "z" after several escapes ends the hex digits
    // and also puts a valid byte behind the bad sequence, so the fault is not merely at the end of
    // the text.
    const std::vector<NameCase> cases{
        {"ASCII", "Ann's table", true},
        {"accents", "Tisch f\xC3\xBCr vier", true},
        {"three-byte characters", "\xE6\x97\xA5\xE6\x9C\xAC", true},
        {"a four-byte character", "dice \xF0\x9F\x8E\xB2", true},
        {"the longest", std::string(kMaxServiceNameBytes, 'a'), true},
        {"empty", "", false},
        {"one byte too long", std::string(kMaxServiceNameBytes + 1, 'a'), false},
        {"a cut character", "caf\xC3", false},
        {"a lone continuation byte", "a\x80z", false},
        {"an overlong slash", "a\xC0\xAFz", false},
        {"a surrogate", "a\xED\xA0\x80z", false},
        {"past U+10FFFF", "a\xF4\x90\x80\x80z", false},
        {"a tab", "a\tb", false},
        {"a newline", "a\nb", false},
        {"delete", "a\x7F", false},
        {"a C1 control", "a\xC2\x85z", false},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(IsPlainName(c.text, kMaxServiceNameBytes), c.plain) << c.what;
    }
}

struct AnnounceCase {
    const char* what;
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

TEST(TableRecord, AnnounceableNamesAreTrimmedCleanedAndCutWhole) {
    // The cut falls back to a character's start: 62 letters plus a two-byte character make 64
    // bytes, so a limit of 63 leaves 62. Cutting "abc def" at 4 leaves a trailing space, which has
    // to go as well. The literal with \xFF is split because "cd" would otherwise be read as more
    // hex digits.
    const std::vector<AnnounceCase> cases{
        {"trimmed", "  Ann's table  ", 63, "Ann's table"},
        {"controls become spaces", "a\tb\nc", 63, "a b c"},
        {"nothing but controls", "\x01\x02", 63, ""},
        {"bytes that are no UTF-8 dropped", std::string("ab\xFF") + "cd", 63, "abcd"},
        {"a character not split", std::string(62, 'a') + "\xC3\xA9", 63, std::string(62, 'a')},
        {"trimmed after the cut", "abc def", 4, "abc"},
        {"three-byte characters cut whole", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 7,
         "\xE6\x97\xA5\xE6\x9C\xAC"},
    };
    for (const AnnounceCase& c : cases) {
        const std::string name = AnnounceableName(c.text, c.maxBytes);
        EXPECT_EQ(name, c.expected) << c.what;
        // A name of nothing but controls comes out empty, and IsPlainName refuses an empty name,
        // so that result is left out of the check.
        if (!name.empty()) {
            EXPECT_TRUE(IsPlainName(name, c.maxBytes)) << c.what;
        }
    }
}

}  // namespace
}  // namespace tarko::net
