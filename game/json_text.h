// A small reader and writer of JSON text, enough for the saved game: objects, arrays, strings,
// integers, true, false and null. No floating point, no depth beyond a few levels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarko {

struct JsonValue {
    enum class Kind { Null, Bool, Integer, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::string text;                // a string's UTF-8 bytes
    std::vector<JsonValue> items;    // an array's elements
    std::vector<std::string> names;  // an object's member names, in order
    std::vector<JsonValue> members;  // and their values

    /// The member named `key` of an object, or null when there is none (or this is no object).
    const JsonValue* Find(std::string_view key) const;
};

/// The value of the whole of `text`, or nothing when it is not JSON this reader takes: a number
/// with a fraction or an exponent, one beyond nine digits, nesting deeper than eight levels and
/// anything but white space after the value are refused.
std::optional<JsonValue> ParseJson(std::string_view text);

/// `text` as a JSON string literal, quotes included; bytes from 0x80 up pass through unchanged.
std::string JsonQuote(std::string_view text);

}  // namespace tarko
