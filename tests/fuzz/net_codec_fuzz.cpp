// Arbitrary bytes as a stream from another machine: the frames and the messages are read without
// a crash, never past the size limit, and every message read writes back to a text that reads
// back as the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/messages.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The whole input as one message, and as a stream of frames arriving in two pieces.
    const std::optional<tarko::net::Message> whole = tarko::net::DecodeMessage(bytes);
    if (whole) {
        const std::string text = tarko::net::EncodeMessage(*whole);
        const std::optional<tarko::net::Message> again = tarko::net::DecodeMessage(text);
        Require(again.has_value() && tarko::net::EncodeMessage(*again) == text);
    }
    tarko::net::FrameReader reader;
    reader.Add(bytes.substr(0, size / 2));
    reader.Add(bytes.substr(size / 2));
    while (const std::optional<std::string> payload = reader.Next()) {
        Require(payload->size() <= tarko::net::kMaxMessageBytes);
        tarko::net::DecodeMessage(*payload);
    }
    return 0;
}
