// The JSON reader: a recursive descent over the text with a bounded depth.
#include "game/json_text.h"

#include <utility>

namespace tarko {
namespace {

// Reads JSON text into a tree of JsonValue and writes a string as a JSON literal. ParseJson runs a
// Parser over the text: Document reads one value, Value picks a reader by the first character, and
// Object and Array call Value again one level deeper. The readers share one position that only
// moves forward, and a failed value, string or escape ends the whole parse, so a half-filled tree
// never reaches the caller. JsonQuote works on its own and emits only escapes that the Parser
// decodes.
constexpr int kMaxDepth = 8;
// Nine digits keep the sum far inside 64 bits: even the tenth digit, which is added before the
// refusal, leaves at most 9,999,999,999.
constexpr int kMaxDigits = 9;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        JsonValue value;
        if (!Value(value, 0)) {
            return std::nullopt;
        }
        // The readers stop right after the value, so white space at the end is skipped here;
        // whatever then remains refuses the text, as the 2 does in "1 2".
        SkipSpace();
        if (pos_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    // Skips white space even when it then returns false, so a caller may try one character after
    // another. False means only that the next character is a different one.
    bool Take(char c) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool Word(std::string_view word) {
        // The view's substr clips at the end of the text, so a cut-off "tru" compares unequal
        // without reading past it. A mismatch leaves the position alone, which lets Value try
        // true, false and null in turn. Letters straight after a word, as in "truex", are refused
        // by whoever reads next.
        if (text_.substr(pos_, word.size()) != word) {
            return false;
        }
        pos_ += word.size();
        return true;
    }

    bool Value(JsonValue& value, int depth) {
        // The outermost value has depth 0, so a value inside eight containers is still read and
        // one inside nine is refused. This also bounds the recursion, and with it the stack a long
        // run of brackets can use.
        if (depth > kMaxDepth) {
            return false;
        }
        SkipSpace();
        if (pos_ >= text_.size()) {
            return false;
        }
        const char c = text_[pos_];
        if (c == '{') {
            value.kind = JsonValue::Kind::Object;
            return Object(value, depth);
        }
        if (c == '[') {
            value.kind = JsonValue::Kind::Array;
            return Array(value, depth);
        }
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return String(value.text);
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind = JsonValue::Kind::Integer;
            return Integer(value.integer);
        }
        value.kind = JsonValue::Kind::Bool;
        if (Word("true")) {
            value.boolean = true;
            return true;
        }
        if (Word("false")) {
            // The boolean stays at its default, false, which relies on the caller passing a fresh
            // JsonValue.
            return true;
        }
        value.kind = JsonValue::Kind::Null;
        return Word("null");
    }

    // Expects the position on the opening brace. After a comma the loop demands another quoted
    // key, so {"a":1,} is refused.
    bool Object(JsonValue& value, int depth) {
        ++pos_;
        if (Take('}')) {
            return true;
        }
        do {
            SkipSpace();
            std::string key;
            // The order matters: the bounds test guards the character read, and String steps over
            // one character unseen, so the quote must be checked first.
            if (pos_ >= text_.size() || text_[pos_] != '"' || !String(key) || !Take(':')) {
                return false;
            }
            JsonValue member;
            if (!Value(member, depth + 1)) {
                return false;
            }
            // A name and its value are added together and only once both are read, so names[i]
            // belongs to members[i]. A repeated name is kept twice.
            value.names.push_back(std::move(key));
            value.members.push_back(std::move(member));
        } while (Take(','));
        return Take('}');
    }

    // Works as Object does, without keys. In [1,] the comma leads back to Value, which finds no
    // value at the closing bracket and fails.
    bool Array(JsonValue& value, int depth) {
        ++pos_;
        if (Take(']')) {
            return true;
        }
        do {
            JsonValue item;
            if (!Value(item, depth + 1)) {
                return false;
            }
            value.items.push_back(std::move(item));
        } while (Take(','));
        return Take(']');
    }

    bool Integer(std::int64_t& number) {
        const bool negative = text_[pos_] == '-';
        if (negative) {
            ++pos_;
        }
        const std::size_t first = pos_;
        number = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            number = number * 10 + (text_[pos_] - '0');
            ++pos_;
            if (pos_ - first > kMaxDigits) {
                return false;
            }
        }
        const std::size_t digits = pos_ - first;
        // A lone minus sign has no digits, and a leading zero is taken only when it stands alone:
        // 0 and -0 both give 0, while 007 is refused.
        if (digits == 0 || (digits > 1 && text_[first] == '0')) {
            return false;
        }
        if (pos_ < text_.size() &&
            (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
            return false;
        }
        if (negative) {
            number = -number;
        }
        return true;
    }

    bool Hex4(std::uint32_t& code) {
        // The position never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (text_.size() - pos_ < 4) {
            return false;
        }
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // The first byte's high bits tell how many bytes follow, and each following byte carries six
    // bits. For 0xE9 the two-byte branch gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
    static void AppendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool Escape(std::string& out) {
        if (pos_ >= text_.size()) {
            return false;
        }
        const char c = text_[pos_++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        std::uint32_t code = 0;
        // A low surrogate cannot come first, so one standing alone is refused instead of being
        // encoded.
        if (!Hex4(code) || (code >= 0xDC00 && code < 0xE000)) {
            return false;
        }
        if (code >= 0xD800 && code < 0xDC00) {
            // A high surrogate must be followed by its low half.
            std::uint32_t low = 0;
            if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low >= 0xE000) {
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    bool String(std::string& out) {
        ++pos_;  // the opening quote
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return true;
            }
            // The cast keeps bytes from 0x80 up from counting as negative where char is signed;
            // without it they would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
            } else if (!Escape(out)) {
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    // Views the caller's bytes, which must outlive the Parser; the finished JsonValue holds its
    // own copies.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first match wins when a name is repeated. The pointer returned leads into members,
        // so it lasts only while that vector is unchanged.
        if (names[i] == key) {
            return &members[i];
        }
    }
    return nullptr;
}

std::optional<JsonValue> ParseJson(std::string_view text) {
    return Parser(text).Document();
}

std::string JsonQuote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace tarko
