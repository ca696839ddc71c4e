// The sound clips: their lengths come from their own headers, and with no audio device every
// play is silent and returns.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QByteArray>
#include <QMediaDevices>
#include <QtEndian>

#include "app/sound_player.h"

namespace tarko {
namespace {

QByteArray U32(quint32 v) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// A PCM WAVE file with `extra` chunk(s) before its data chunk of `dataBytes` bytes.
QByteArray Wave(quint32 byteRate, quint32 dataBytes, const QByteArray& extra = {}) {
    QByteArray fmt = QByteArray("fmt ") + U32(16) + QByteArray("\x01\x00\x01\x00", 4) +
                     U32(byteRate) + U32(byteRate) + QByteArray("\x01\x00\x08\x00", 4);
    QByteArray data = QByteArray("data") + U32(dataBytes) + QByteArray(int(dataBytes), '\x80');
    QByteArray body = QByteArray("WAVE") + fmt + extra + data;
    return QByteArray("RIFF") + U32(quint32(body.size())) + body;
}

struct WaveCase {
    QByteArray bytes;
    long long milliseconds;
};

class WaveLengthOf : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveLengthOf, ComesFromTheHeader) {
    EXPECT_EQ(WaveLength(GetParam().bytes).count(), GetParam().milliseconds);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, WaveLengthOf,
    ::testing::Values(
        WaveCase{Wave(11025, 2161), 196}, WaveCase{Wave(22050, 22050), 1000},
        WaveCase{Wave(8000, 801, QByteArray("LIST") + U32(3) + QByteArray("abc\0", 4)), 100},
        WaveCase{QByteArray("RIFF....AVI "), 0}, WaveCase{QByteArray(), 0}));

TEST(SoundPlayer, KnowsEachClipsLength) {
    SoundPlayer player;
    // The clips of the game: a step, the rattle of the die and a knock.
    EXPECT_GT(player.Length(Sound::Step).count(), 0);
    EXPECT_GT(player.Length(Sound::Roll).count(), player.Length(Sound::Step).count());
    EXPECT_GT(player.Length(Sound::Knock).count(), 0);
}

TEST(SoundPlayer, WithoutADevicePlaysNothing) {
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        GTEST_SKIP() << "this machine has an audio output";
    }
    // Without a device nothing ever reports a clip's end: a synchronous play waits the clip's
    // own length, and an asynchronous one does not wait at all.
    struct SleepLog final : Clock {
        std::uint64_t SteadyMs() override { return slept; }
        void Sleep(std::uint32_t milliseconds) override { slept += milliseconds; }
        std::uint64_t slept = 0;
    } clock;
    SoundPlayer player(clock);
    EXPECT_FALSE(player.HasOutput());
    player.Play(Sound::Knock, false);
    EXPECT_EQ(clock.slept, 0u);
    player.Play(Sound::Step, true);
    EXPECT_EQ(clock.slept, static_cast<std::uint64_t>(player.Length(Sound::Step).count()));
    player.Play(Sound::Roll, true);
    EXPECT_EQ(clock.slept, static_cast<std::uint64_t>(player.Length(Sound::Step).count() +
                                                      player.Length(Sound::Roll).count()));
}

}  // namespace
}  // namespace tarko
