// What a table says about itself on the local network, and the checks on what is read back.
#include "net/table_record.h"

#include <algorithm>
#include <cstdint>

namespace tarko::net {

namespace {

constexpr std::string_view kProtocolKey = "protocol";
constexpr std::string_view kSeatsKey = "seats";
constexpr std::size_t kMaxNumberDigits = 9;  // a value that fits an int, whatever its digits

/// One character of UTF-8: its code point and its length in bytes, the length 0 when the bytes
/// at `at` are no well-formed character (overlong forms, surrogates and values past U+10FFFF
/// included).
struct Character {
    char32_t code = 0;
    std::size_t length = 0;
};

Character CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (text.size() - at < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length};
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameKey(std::string_view key, std::string_view known) {
    return key.size() == known.size() &&
           std::equal(key.begin(), key.end(), known.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

/// A value of plain decimal digits without a leading zero (but "0"), or nothing.
std::optional<int> ReadNumber(std::string_view text) {
    if (text.empty() || text.size() > kMaxNumberDigits || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::vector<std::string> TableTxt(const TableRecord& record) {
    return {std::string(kProtocolKey) + "=" + std::to_string(record.protocol),
            std::string(kSeatsKey) + "=" + std::to_string(record.openSeats)};
}

std::optional<TableRecord> ReadTableTxt(const std::vector<std::string>& strings) {
    if (strings.size() > kMaxTxtStrings) {
        return std::nullopt;
    }
    std::optional<int> protocol;
    std::optional<int> seats;
    for (const std::string& text : strings) {
        const std::size_t equals = text.find('=');
        const std::string_view key = std::string_view(text).substr(0, equals);
        // A key is printable ASCII without "=", and never empty.
        if (key.empty() ||
            !std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })) {
            return std::nullopt;
        }
        const bool isProtocol = SameKey(key, kProtocolKey);
        if (!isProtocol && !SameKey(key, kSeatsKey)) {
            continue;
        }
        std::optional<int>& slot = isProtocol ? protocol : seats;
        if (slot || equals == std::string::npos) {
            return std::nullopt;
        }
        slot = ReadNumber(std::string_view(text).substr(equals + 1));
        if (!slot) {
            return std::nullopt;
        }
    }
    if (!protocol || *protocol < 1 || !seats || *seats > kMaxOpenSeats) {
        return std::nullopt;
    }
    return TableRecord{*protocol, *seats};
}

bool IsPlainName(std::string_view text, std::size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) {
        return false;
    }
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (character.length == 0 || IsControl(character.code)) {
            return false;
        }
        at += character.length;
    }
    return true;
}

std::string AnnounceableName(std::string_view text, std::size_t maxBytes) {
    std::string name;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        if (character.length == 0) {
            ++at;
            continue;
        }
        if (IsControl(character.code)) {
            name += ' ';
        } else {
            name.append(text.substr(at, character.length));
        }
        at += character.length;
    }
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    name.erase(0, first);
    // Cut at a character's first byte, then trim again what the cut left at the end.
    if (name.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        name.resize(cut);
    }
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

}  // namespace tarko::net
