// The saved game's file: read once at start, replaced atomically, moved aside when unreadable.
#include "app/autosave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tarko {
namespace {

// A saved game is well under a kilobyte; anything far larger is not one.
constexpr qint64 kMaxFileBytes = 64 * 1024;

// A free name for a damaged `path` set aside now: path.bad-YYYYMMDD-HHMMSS, with -2, -3... added
// when that name is taken, so that no earlier damaged file is ever replaced.
QString AsideName(const QString& path) {
    const QString dated = path + QStringLiteral(".bad-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = dated;
    for (int counter = 2; QFileInfo::exists(name); ++counter) {
        name = dated + QLatin1Char('-') + QString::number(counter);
    }
    return name;
}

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
        if (!QFile::rename(path_, AsideName(path_))) {
            QFile::remove(path_);
        }
    }
    return loaded;
}

bool Autosave::Save(const SavedGame& game, QString* reason) const {
    if (path_.isEmpty()) {
        return false;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    const std::string text = SaveGameJson(game);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
    if (!saved && reason != nullptr) {
        *reason = file.errorString();
    }
    return saved;
}

bool Autosave::Keep(const SavedGame& game) {
    QString reason;
    const bool saved = Save(game, &reason);
    if (saved) {
        failureReported_ = false;
    } else if (!failureReported_ && !path_.isEmpty()) {
        failureReported_ = true;
        if (report_) {
            report_(reason);
        }
    }
    return saved;
}

void Autosave::Remove() const {
    if (!path_.isEmpty()) {
        QFile::remove(path_);
    }
}

}  // namespace tarko
