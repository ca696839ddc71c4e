// The saved game's file: read once at start, replaced atomically, moved aside when unreadable.
#include "app/autosave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tarko {
namespace {

// A saved game is well under a kilobyte; anything far larger is not one.
constexpr qint64 kMaxFileBytes = 64 * 1024;

}  // namespace

QString Autosave::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("game.json"));
}

Autosave::Loaded Autosave::Load() const {
    Loaded loaded;
    if (path_.isEmpty() || !QFileInfo::exists(path_)) {
        return loaded;
    }
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxFileBytes) {
        const QByteArray text = file.read(kMaxFileBytes);
        loaded.game = LoadGameJson(std::string_view(text.constData(), text.size()));
    }
    file.close();
    if (!loaded.game) {
        loaded.unreadable = true;
        const QString aside = path_ + QStringLiteral(".bad");
        QFile::remove(aside);
        if (!QFile::rename(path_, aside)) {
            QFile::remove(path_);
        }
    }
    return loaded;
}

bool Autosave::Save(const SavedGame& game) const {
    if (path_.isEmpty()) {
        return false;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const std::string text = SaveGameJson(game);
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

void Autosave::TurnBoundary(const SavedGame& game) {
    Save(game);
}

void Autosave::Remove() const {
    if (!path_.isEmpty()) {
        QFile::remove(path_);
    }
}

}  // namespace tarko
