// Names from other machines, cut and printed safely.
#include "net/names.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace tarko::net {

namespace {

// Walks byte strings one UTF-8 character at a time and rebuilds them, either cut to a count of
// characters or with some characters spelled out as escapes. Both public functions loop over
// DecodeAt and step on by the byte count it returns, which is at least 1, so malformed input still
// brings the loop to its end. CutName encodes each decoded value again through AppendUtf8, while
// PrintableText copies valid bytes as they came and goes back to the raw byte where decoding
// failed.
constexpr char32_t kReplacement = 0xFFFD;

/// The character at `at` in `text` and its length in bytes; a malformed or cut-short sequence,
/// an overlong form, a surrogate or a value past U+10FFFF is one byte of U+FFFD's place.
struct Decoded {
    char32_t character = kReplacement;
    std::size_t bytes = 1;
    bool valid = false;
};

// `at` must be below text.size(), as both callers' loops ensure: the lead byte is read without a
// check.
Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this length. C0 80 decodes to 0, which is below 0x80, so it is
    // refused as overlong.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return {};
    }
    // Checked before the loop, so that the reads below stay inside the text. E2 82 at the very end
    // fails here, and 82 is then decoded on its own: two invalid bytes, not one.
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {};
    }
    return {value, length, true};
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool ChangesDirection(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::string Hex(unsigned value, int digits) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%0*X", digits, value);
    return text.data();
}

}  // namespace

std::string CutName(std::string_view name, std::size_t maxCharacters) {
    std::string cut;
    std::size_t characters = 0;
    // A malformed byte counts as one character but is written as the three bytes of U+FFFD, so the
    // result can be longer in bytes than `name`.
    for (std::size_t at = 0; at < name.size() && characters < maxCharacters; ++characters) {
        const Decoded decoded = DecodeAt(name, at);
        AppendUtf8(cut, decoded.character);
        at += decoded.bytes;
    }
    return cut;
}

std::string PrintableText(std::string_view text) {
    std::string printable;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeAt(text, at);
        const char32_t c = decoded.character;
        // Comes first because a failed decode also carries U+FFFD; a U+FFFD truly in the text is
        // valid and is copied below.
        if (!decoded.valid) {
            printable += "\\x" + Hex(static_cast<unsigned char>(text[at]), 2);
        } else if (c == '\\') {
            printable += "\\\\";
        } else if (c == 0x1B) {
            printable += "\\e";
        } else if (c == '\n') {
            printable += "\\n";
        } else if (c == '\r') {
            printable += "\\r";
        } else if (c == '\t') {
            printable += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            printable += "\\x" + Hex(static_cast<unsigned>(c), 2);
        } else if ((c >= 0x80 && c < 0xA0) || ChangesDirection(c)) {
            printable += "\\u{" + Hex(static_cast<unsigned>(c), 4) + "}";
        } else {
            printable.append(text.substr(at, decoded.bytes));
        }
        at += decoded.bytes;
    }
    return printable;
}

}  // namespace tarko::net
