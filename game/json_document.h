// JSON documents as the saved game keeps them, over nlohmann-json: read strictly and within
// bounds, written with the outer object's members one per line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarko {

/// A JSON value whose objects keep their members in the order they were added.
using JsonDocument = nlohmann::ordered_json;

/// The document of the whole of `text`, or nothing when the text is longer than `maxBytes`, is no
/// JSON (strings must be UTF-8, nothing may follow the value), nests objects and arrays deeper
/// than `maxDepth` or names one member of an object twice. Reading stops at the first fault.
std::optional<JsonDocument> ReadJsonDocument(std::string_view text, std::size_t maxBytes,
                                             int maxDepth);

/// `document` as text ending with a newline: an outer object's members one per line, an array
/// among them with one element per line, everything deeper on one line with ", " and ": ".
/// Control characters in strings are written as \u escapes, and bytes that are not UTF-8 as
/// U+FFFD.
std::string WriteJsonDocument(const JsonDocument& document);

}  // namespace tarko
