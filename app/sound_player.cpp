/*
 * Plays the game's clips on a thread of their own and knows how long each lasts. The constructor
 * reads the lengths from the WAV resources, then starts the thread and its worker if there is an
 * audio output. Play posts the clip to the worker, and a synchronous play also sleeps on the
 * game's clock for the clip's length, with or without a device.
 */
#include "app/sound_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "resources/manifest.h"

namespace tarko {
namespace {

constexpr std::array<Sound, 3> kSounds{Sound::Step, Sound::Roll, Sound::Knock};
// The clips the game names are the ones the program carries.
static_assert(static_cast<int>(Sound::Step) == manifest::kSounds[0] &&
              static_cast<int>(Sound::Roll) == manifest::kSounds[1] &&
              static_cast<int>(Sound::Knock) == manifest::kSounds[2]);

// The result indexes effects_ and lengths_, so the sounds' values must follow one another from
// Step on.
int IndexOf(Sound sound) {
    return static_cast<int>(sound) - static_cast<int>(Sound::Step);
}

QString ResourceOf(Sound sound) {
    return QStringLiteral(":/tarko/sounds/%1.wav").arg(static_cast<int>(sound));
}

// Puts four bytes together with the lowest first: 44 AC 00 00 in hexadecimal gives 44100. The
// caller makes sure that all four are there.
quint32 ReadU32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

}  // namespace

// The clips, made and played on the sound thread.
class SoundWorker : public QObject {
public:
    void Load() {
        for (Sound sound : kSounds) {
            auto& effect = effects_[static_cast<std::size_t>(IndexOf(sound))];
            // Made here and not in a constructor, so that the effects belong to the sound thread.
            effect = new QSoundEffect(this);
            effect->setSource(QUrl(QStringLiteral("qrc") + ResourceOf(sound)));
        }
    }

    void Play(int index) {
        // A new clip cuts off whichever is still sounding.
        for (QSoundEffect* effect : effects_) {
            effect->stop();
        }
        effects_[static_cast<std::size_t>(index)]->play();
    }

private:
    std::array<QSoundEffect*, 3> effects_{};
};

// Walks the chunks after the 12-byte header and divides the data size by the byte rate: 11025
// bytes at 22050 a second last 500 ms. Anything without a usable "fmt " chunk before its "data"
// gives zero.
std::chrono::milliseconds WaveLength(const QByteArray& wave) {
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") {
        return {};
    }
    quint32 byteRate = 0;
    qsizetype at = 12;
    while (at + 8 <= wave.size()) {
        const QByteArray id = wave.mid(at, 4);
        const quint32 size = ReadU32(wave, at + 4);
        if (id == "fmt " && at + 16 <= wave.size()) {
            byteRate = ReadU32(wave, at + 8 + 8);
        } else if (id == "data" && byteRate != 0) {
            return std::chrono::milliseconds(quint64{size} * 1000 / byteRate);
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte.
        at += 8 + size + (size & 1);
    }
    return {};
}

SoundPlayer::SoundPlayer(Clock& clock) : clock_(clock) {
    for (Sound sound : kSounds) {
        QFile file(ResourceOf(sound));
        if (file.open(QIODevice::ReadOnly)) {
            lengths_[static_cast<std::size_t>(IndexOf(sound))] = WaveLength(file.readAll());
        }
    }
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return;  // no device: every play is silence
    }
    thread_.setObjectName(QStringLiteral("tarko sounds"));
    worker_ = new SoundWorker;
    worker_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
    // Posted before any Play can be, so the effects exist when the first clip is asked for.
    QMetaObject::invokeMethod(worker_, [worker = worker_] { worker->Load(); });
}

SoundPlayer::~SoundPlayer() {
    if (thread_.isRunning()) {
        thread_.quit();
        // A QThread must not be destroyed while it runs.
        thread_.wait();
    }
}

void SoundPlayer::Play(Sound sound, bool synchronous) {
    const int index = IndexOf(sound);
    if (index < 0 || index >= static_cast<int>(kSounds.size())) {
        return;
    }
    if (worker_ != nullptr) {
        QMetaObject::invokeMethod(worker_, [worker = worker_, index] { worker->Play(index); });
    }
    if (synchronous) {
        clock_.Sleep(static_cast<std::uint32_t>(lengths_[static_cast<std::size_t>(index)].count()));
    }
}

std::chrono::milliseconds SoundPlayer::Length(Sound sound) const {
    return lengths_[static_cast<std::size_t>(IndexOf(sound))];
}

}  // namespace tarko
