// The JSON documents: nlohmann-json's reader driven through a builder that refuses what the saved
// game never holds, and a writer that lays out its compact values.
#include "game/json_document.h"

#include <utility>
#include <vector>

namespace tarko {
namespace {

/// Builds the document from the reader's events, and stops the reading (by answering false) at
/// a container nested too deep or a member name given twice, before it keeps anything of it.
class BoundedBuilder final : public nlohmann::json_sax<JsonDocument> {
public:
    explicit BoundedBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    JsonDocument& Document() { return document_; }

    bool null() override { return Add(nullptr) != nullptr; }
    bool boolean(bool value) override { return Add(value) != nullptr; }
    bool number_integer(number_integer_t value) override { return Add(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Add(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) override {
        return Add(value) != nullptr;
    }
    bool string(string_t& value) override { return Add(std::move(value)) != nullptr; }
    bool binary(binary_t&) override { return false; }  // only the binary formats have them
    bool start_object(std::size_t) override { return Open(JsonDocument::object()); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonDocument::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const JsonDocument::exception&) override {
        return false;
    }

private:
    /// Puts `value` where the text has it and answers where it is now, or null for a member
    /// name that the object already has.
    JsonDocument* Add(JsonDocument value) {
        if (open_.empty()) {
            document_ = std::move(value);
            return &document_;
        }
        JsonDocument& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        const auto [member, added] = parent.emplace(key_, std::move(value));
        return added ? &member.value() : nullptr;
    }

    // The open containers stay where they are: their parents grow only after they are closed.
    bool Open(JsonDocument container) {
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            return false;
        }
        JsonDocument* const added = Add(std::move(container));
        if (added == nullptr) {
            return false;
        }
        open_.push_back(added);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    int maxDepth_;
    JsonDocument document_;
    std::vector<JsonDocument*> open_;
    std::string key_;
};

/// The \u form of the control character that JSON also writes as backslash and `letter`.
std::string_view LongEscape(char letter) {
    switch (letter) {
        case 'b':
            return "u0008";
        case 'f':
            return "u000c";
        case 'n':
            return "u000a";
        case 'r':
            return "u000d";
        case 't':
            return "u0009";
        default:
            return {};
    }
}

/// A value that holds no other, or a member name, as JSON. The five control characters with a
/// short escape are written in the \u form, as saved games have always had them.
std::string Scalar(const JsonDocument& value) {
    const std::string text = value.dump(-1, ' ', false, JsonDocument::error_handler_t::replace);
    if (!value.is_string()) {
        return text;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\\') {
            // Every backslash of the dump begins an escape, so the next byte is its letter.
            const char letter = text[++i];
            const std::string_view longForm = LongEscape(letter);
            out += longForm.empty() ? std::string_view(&letter, 1) : longForm;
        }
    }
    return out;
}

/// `value` on one line.
std::string Inline(const JsonDocument& value) {
    if (!value.is_structured()) {
        return Scalar(value);
    }
    std::string text = value.is_object() ? "{" : "[";
    const char* separator = "";
    for (const auto& item : value.items()) {
        text += separator;
        if (value.is_object()) {
            text += Scalar(item.key()) + ": ";
        }
        text += Inline(item.value());
        separator = ", ";
    }
    return text + (value.is_object() ? "}" : "]");
}

/// The array `value` with one element per line, below a member of the outer object.
std::string Column(const JsonDocument& value) {
    std::string text = "[";
    const char* separator = "\n    ";
    for (const JsonDocument& item : value) {
        text += separator + Inline(item);
        separator = ",\n    ";
    }
    return text + "\n  ]";
}

}  // namespace

std::optional<JsonDocument> ReadJsonDocument(std::string_view text, std::size_t maxBytes,
                                             int maxDepth) {
    if (text.size() > maxBytes) {
        return std::nullopt;
    }
    BoundedBuilder builder(maxDepth);
    if (!JsonDocument::sax_parse(text.begin(), text.end(), &builder)) {
        return std::nullopt;
    }
    return std::move(builder.Document());
}

std::string WriteJsonDocument(const JsonDocument& document) {
    if (!document.is_object()) {
        return Inline(document) + "\n";
    }
    std::string text = "{";
    const char* separator = "\n  ";
    for (const auto& member : document.items()) {
        const JsonDocument& value = member.value();
        text += separator + Scalar(member.key()) + ": ";
        text += value.is_array() && !value.empty() ? Column(value) : Inline(value);
        separator = ",\n  ";
    }
    return text + "\n}\n";
}

}  // namespace tarko
