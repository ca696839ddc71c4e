// SHA-256 as FIPS 180-4 defines it.
#include "net/sha256.h"

#include <bit>

namespace tarko::net {

namespace {

// Bytes given to either Add gather in a 64-byte buffer, and each time it fills, Block mixes it
// into the eight state words. Finish pads the message through Add as well, then writes the state
// out high byte first, so it uses the hasher up. The free functions give a digest in one call,
// turn bytes to hexadecimal and back, and compare two digests. The table here feeds one constant
// to each of Block's 64 steps; machines with differing tables would not agree on a digest.
constexpr std::array<std::uint32_t, 64> kRounds{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

}  // namespace

Sha256::Sha256()
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Add(std::string_view bytes) {
    Add(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void Sha256::Add(const std::uint8_t* bytes, std::size_t count) {
    length_ += count;
    for (std::size_t i = 0; i < count; ++i) {
        buffer_[buffered_++] = bytes[i];
        if (buffered_ == buffer_.size()) {
            // Emptying the buffer as soon as it fills keeps buffered_ below 64 between bytes, so
            // the write above stays inside it.
            Block(buffer_.data());
            buffered_ = 0;
        }
    }
}

Digest Sha256::Finish() {
    // Taken before the padding, because Add counts the padding bytes in length_ too.
    const std::uint64_t bits = length_ * 8;
    const std::uint8_t one = 0x80;
    Add(&one, 1);
    const std::uint8_t zero = 0;
    // Leaves exactly 8 bytes of the block for the length. After a 60-byte message the marker makes
    // 61, three zeros close that block, and 56 more start another.
    while (buffered_ != 56) {
        Add(&zero, 1);
    }
    std::array<std::uint8_t, 8> tail{};
    for (int i = 0; i < 8; ++i) {
        tail[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    }
    // These 8 bytes fill the block, so this Add runs the last Block; state_ is not the digest
    // before it.
    Add(tail.data(), tail.size());
    Digest digest{};
    for (int i = 0; i < 8; ++i) {
        for (int b = 0; b < 4; ++b) {
            digest[4 * i + b] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * b));
        }
    }
    return digest;
}

void Sha256::Block(const std::uint8_t* block) {
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i) {
        // Each byte is widened before its shift: a plain byte would become a signed int, which a
        // shift by 24 can overflow. Building words this way also gives the same result on any byte
        // order.
        w[i] = (std::uint32_t{block[4 * i]} << 24) | (std::uint32_t{block[4 * i + 1]} << 16) |
               (std::uint32_t{block[4 * i + 2]} << 8) | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 =
            std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // The steps work on a copy, since the state from before the block is added back at the end.
    std::array<std::uint32_t, 8> v = state_;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = std::rotr(v[4], 6) ^ std::rotr(v[4], 11) ^ std::rotr(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + kRounds[i] + w[i];
        const std::uint32_t s0 = std::rotr(v[0], 2) ^ std::rotr(v[0], 13) ^ std::rotr(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const std::uint32_t t2 = s0 + majority;
        // The new array is built whole from the old words before it is assigned, so no word is
        // overwritten while still needed.
        v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) {
        state_[i] += v[i];
    }
}

Digest Sha256Of(std::string_view bytes) {
    Sha256 hasher;
    hasher.Add(bytes);
    return hasher.Finish();
}

std::string ToHex(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xf];
    }
    return text;
}

// Capital letters are refused too. The length is tested first, but a bad digit is found only on
// the way, so after false the earlier bytes may already be overwritten.
bool FromHex(std::string_view text, Digest& bytes) {
    if (text.size() != 2 * bytes.size()) {
        return false;
    }
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        return -1;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = nibble(text[2 * i]);
        const int low = nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

bool SameDigest(const Digest& a, const Digest& b) {
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Gathers the differences of all bytes instead of leaving at the first one, which keeps
        // the time independent of where they lie.
        difference |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace tarko::net
