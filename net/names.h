// Names that come from another machine (a machine's name, its seats' names) or from a command
// line: cut to a length in whole characters, and printed so that no byte of them can steer a
// terminal or turn the text around it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarko::net {

/// `name` as well-formed UTF-8 (a byte that begins no character, or a character cut short, is
/// read as U+FFFD) and cut to its first `maxCharacters` characters, never inside one.
std::string CutName(std::string_view name, std::size_t maxCharacters);

/// `text` with every control character (C0, DEL, C1), every mark that changes the direction of
/// the text around it (embeddings, overrides, isolates and the invisible direction marks) and
/// every byte that is not well-formed UTF-8 written as an escape: \e for escape, \n, \r and \t,
/// \xNN for the other controls below U+0080 and for bytes that are not UTF-8, and \u{NNNN} for
/// the controls from U+0080 to U+009F and the direction marks. A
/// backslash is doubled, so that an escape in the text cannot pass for one made here.
std::string PrintableText(std::string_view text);

}  // namespace tarko::net
