// Arbitrary bytes as the settings file: reading the options at start never crashes and always
// gives values the game accepts.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/settings_store.h"
#include "game/settings.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// Both limits of the key are allowed values.
bool InRange(int value, const tarko::IntKey& key) {
    return value >= key.min && value <= key.max;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder serves every input of the process; each run truncates and rewrites the same file,
    // so nothing carries over from the input before.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tarko.conf"));
    {
        // The inner block closes the file at its end, which flushes the bytes before the store
        // opens the same path.
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    tarko::QtSettingsStore store(path);
    tarko::Settings settings;
    tarko::ReadStartSettings(store, settings);
    tarko::ReadNames(store, settings);
    const auto colours = tarko::ReadColours(store);

    // The checks rely on the order of this table: player count, sound, board style, scale, then
    // one entry per seat from index 4.
    const auto& keys = tarko::kStartKeys;
    Require(InRange(settings.playerCount, keys[0]) && InRange(settings.soundOn, keys[1]) &&
            InRange(settings.boardStyle, keys[2]) && InRange(settings.scale, keys[3]));
    for (int s = 0; s < tarko::kSeatCount; ++s) {
        Require(InRange(settings.isHuman[s], keys[4 + s]));
        Require(InRange(colours[s], tarko::kColourKeys[s]));
        Require(!settings.playerName[s].empty());
        // Cleaning an already cleaned name must change nothing, whatever bytes the file held.
        Require(settings.playerName[s] == tarko::CleanName(settings.playerName[s], s));
    }
    return 0;
}
