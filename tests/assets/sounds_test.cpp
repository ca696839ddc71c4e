// The three sound clips: 8-bit mono PCM WAVE files of the right rate and length, and audible.
#include <gtest/gtest.h>
#include <QByteArray>
#include <cmath>

#include "generated_files.h"

namespace tarko::assets_test {
namespace {

// The length is nominal: the test allows 1% either way. At 11025 samples a second, 0.196 s is
// about 2161 samples, give or take 21.
struct ClipRow {
    const char* name;
    std::uint32_t rate;
    double seconds;
};

constexpr ClipRow kClips[] = {
    {"sounds/150.wav", 11025, 0.196},
    {"sounds/151.wav", 22255, 0.452},
    {"sounds/152.wav", 22050, 0.343},
};

TEST(Sounds, PcmMono8BitAtTheirRateAndLength) {
    for (const ClipRow& c : kClips) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = ReadAll(GeneratedPath(c.name));
        // All offsets below assume the 44-byte header: a 16-byte format chunk with the data chunk
        // right behind it.
        ASSERT_GE(bytes.size(), 44);
        EXPECT_EQ(bytes.left(4), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(U32At(bytes, 4), static_cast<std::uint32_t>(bytes.size() - 8));
        EXPECT_EQ(bytes.mid(8, 4), "WAVE");
        EXPECT_EQ(bytes.mid(12, 4), "fmt ");
        EXPECT_EQ(U32At(bytes, 16), 16u);
        EXPECT_EQ(U16At(bytes, 20), 1u);  // PCM
        EXPECT_EQ(U16At(bytes, 22), 1u);  // mono
        EXPECT_EQ(U32At(bytes, 24), c.rate);
        // One channel of one byte per sample makes the byte rate equal to the sample rate.
        EXPECT_EQ(U32At(bytes, 28), c.rate);  // bytes per second
        EXPECT_EQ(U16At(bytes, 32), 1u);      // block align
        EXPECT_EQ(U16At(bytes, 34), 8u);
        EXPECT_EQ(bytes.mid(36, 4), "data");
        const std::uint32_t samples = U32At(bytes, 40);
        // A sample is one byte, so the data size is also the sample count. Bytes may follow the
        // samples, but the samples may not run past the file.
        ASSERT_LE(44 + samples, static_cast<std::uint32_t>(bytes.size()));
        EXPECT_NEAR(samples / static_cast<double>(c.rate), c.seconds, c.seconds * 0.01);
    }
}

TEST(Sounds, AudibleStartingLoudAndEndingQuiet) {
    for (const ClipRow& c : kClips) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = ReadAll(GeneratedPath(c.name));
        ASSERT_GE(bytes.size(), 44);
        const int count = static_cast<int>(U32At(bytes, 40));
        // 8-bit WAVE samples are unsigned with silence at 128, so this gives -128 to 127. The cast
        // matters where char is signed.
        auto sample = [&](int i) { return static_cast<unsigned char>(bytes[44 + i]) - 128; };
        int peak = 0;
        double energy = 0;
        for (int i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(sample(i)));
            energy += sample(i) * sample(i);
        }
        EXPECT_GE(peak, 100);                       // uses most of the 8 bits
        // This is the root mean square. A single sample of 100 among 2160 silent ones gives only
        // about 2.2 and fails.
        EXPECT_GE(std::sqrt(energy / count), 6.0);  // not a lone click in silence
        EXPECT_LE(std::abs(sample(count - 1)), 2);  // fades out: no click at the end
        int loudestAt = 0;
        for (int i = 0; i < count; ++i) {
            if (std::abs(sample(i)) == peak) {
                loudestAt = i;
                break;
            }
        }
        // The search stops at the first sample to reach the peak, which must lie in the first
        // three quarters: before index 1620 of 2160.
        EXPECT_LT(loudestAt, count * 3 / 4);
    }
}

}  // namespace
}  // namespace tarko::assets_test
