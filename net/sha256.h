// SHA-256, small and plain: the digest the machines at a table commit to their die secrets with
// and compare their game states by.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarko::net {

using Digest = std::array<std::uint8_t, 32>;

/// Feeds bytes in any number of pieces; Finish gives the digest of all of them.
class Sha256 {
public:
    Sha256();
    void Add(std::string_view bytes);
    void Add(const std::uint8_t* bytes, std::size_t count);
    /// The digest; the hasher must not be fed afterwards.
    Digest Finish();

private:
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;  // in bytes
};

/// The digest of `bytes` in one call.
Digest Sha256Of(std::string_view bytes);

/// `bytes` as lower-case hexadecimal.
std::string ToHex(const std::uint8_t* bytes, std::size_t count);
inline std::string ToHex(const Digest& digest) {
    return ToHex(digest.data(), digest.size());
}

/// The 32 bytes written as 64 lower-case hexadecimal digits in `text`, or false when the text is
/// anything else.
bool FromHex(std::string_view text, Digest& bytes);

/// Whether two digests are equal, in a time that does not depend on where they differ.
bool SameDigest(const Digest& a, const Digest& b);

}  // namespace tarko::net
