// Names from other machines: cut at whole characters, printed with nothing that can steer a
// terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/names.h"

namespace tarko::net {
namespace {

TEST(NamesTest, NamesAreCutAtWholeCharacters) {
    struct Case {
        std::string name;
        std::size_t characters;
        std::string cut;
    };
    const std::vector<Case> cases{
        {"Gina", 12, "Gina"},
        {"abcdefghijklmnop", 12, "abcdefghijkl"},
        // Twelve bytes would end inside the sixth two-byte letter.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 6,
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"abcdefghijk\xC3\xA9xyz", 12, "abcdefghijk\xC3\xA9"},
        {"\xF0\x9F\x8E\xB2 dice", 2, "\xF0\x9F\x8E\xB2 "},
        // Bytes that are not UTF-8 become U+FFFD, one for each byte.
        {"ab\xFF", 12, "ab\xEF\xBF\xBD"},
        {"ab\xC3", 12, "ab\xEF\xBF\xBD"},
        {"\xC0\xAF", 12, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", 1, "\xEF\xBF\xBD"},
        {"", 12, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutName(c.name, c.characters), c.cut) << PrintableText(c.name);
    }
}

TEST(NamesTest, ControlsAndDirectionMarksArePrintedEscaped) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const std::vector<Case> cases{
        {"Gina", "Gina"},
        {"J\xC3\xBCrgen \xE6\x9D\xB1", "J\xC3\xBCrgen \xE6\x9D\xB1"},
        {"\x1B[2J\x1B]0;owned\x07", "\\e[2J\\e]0;owned\\x07"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {"del\x7F", "del\\x7F"},
        {"c1\xC2\x9B", "c1\\u{009B}"},
        {"\xE2\x80\xAEgnip", "\\u{202E}gnip"},
        {"\xE2\x81\xA6x\xE2\x81\xA9", "\\u{2066}x\\u{2069}"},
        {"\xE2\x80\x8F\xD8\x9C", "\\u{200F}\\u{061C}"},
        {"not\xFFutf8", "not\\xFFutf8"},
        {"back\\x1B", "back\\\\x1B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintableText(c.text), c.printed) << c.printed;
    }
}

}  // namespace
}  // namespace tarko::net
