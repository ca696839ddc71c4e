// The digest against the published test vectors, fed whole and in pieces across block edges.
#include <gtest/gtest.h>

#include <string>

#include "net/sha256.h"

namespace tarko::net {
namespace {

// Checks the digest by two routes that must agree: the whole text in one call, and the same text
// added in small pieces before a final call closes it. The hex form is then read back into a
// digest, with malformed hex refused and near-equal digests told apart.
struct Vector {
    std::string text;
    const char* digest;
};

TEST(Sha256Test, PublishedVectorsWholeAndInPieces) {
    const Vector vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Vector& vector : vectors) {
        EXPECT_EQ(ToHex(Sha256Of(vector.text)), vector.digest) << vector.text.size();
        Sha256 pieces;
        // Seven does not divide the 64-byte block, so pieces straddle its edge: nine fill 63
        // bytes, and the tenth gives one byte to that block and six to the next.
        for (std::size_t at = 0; at < vector.text.size(); at += 7) {
            pieces.Add(std::string_view(vector.text).substr(at, 7));
        }
        EXPECT_EQ(ToHex(pieces.Finish()), vector.digest) << vector.text.size();
    }
}

TEST(Sha256Test, HexReadsOnlySixtyFourLowerCaseDigits) {
    const Digest digest = Sha256Of("abc");
    Digest read{};
    ASSERT_TRUE(FromHex(ToHex(digest), read));
    EXPECT_TRUE(SameDigest(read, digest));
    for (const std::string& bad : {std::string(63, 'a'), std::string(65, 'a'),
                                   std::string(63, 'a') + "g", std::string(63, 'a') + "A"}) {
        EXPECT_FALSE(FromHex(bad, read)) << bad;
    }
    Digest other = digest;
    // The last byte differs by one bit, so a comparison that stopped early would fail here.
    other[31] ^= 1;
    EXPECT_FALSE(SameDigest(other, digest));
}

}  // namespace
}  // namespace tarko::net
