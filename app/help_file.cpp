/*
 * Works out where the help file lies from the program's path and a language code, and reads
 * objects out of it through chmlib. The path functions work on text alone, except that HelpFileFor
 * looks on the disk to choose between translation and English. ChmFile owns one chmlib handle,
 * which Open replaces and the destructor closes; without one, reads give nothing. The default
 * topic and contents file both come from SystemPath, which reads /#SYSTEM afresh on each call.
 */
#include "app/help_file.h"

#include <chm_lib.h>

#include <QFile>
#include <QFileInfo>

namespace tarko {
namespace {

constexpr quint16 kContentsFileRecord = 0;
constexpr quint16 kDefaultTopicRecord = 2;

// Low byte first: 0x34 0x12 gives 0x1234. The casts to unsigned char keep bytes above 0x7F from
// turning negative. The caller makes sure that at + 1 is within the array.
quint16 ReadU16(const QByteArray& bytes, qsizetype at) {
    return static_cast<quint16>(static_cast<unsigned char>(bytes[at]) |
                                static_cast<unsigned char>(bytes[at + 1]) << 8);
}

}  // namespace

QString HelpFilePath(const QString& programPath) {
    const qsizetype nameStart = programPath.lastIndexOf('/') + 1;
    const qsizetype dot = programPath.lastIndexOf('.');
    // In "/opt/v1.2/tarko" the last dot is at 7 and the name starts at 10, so the dot belongs to a
    // folder and ".chm" is added at the end.
    if (dot >= nameStart) {
        return programPath.left(dot + 1) + QStringLiteral("chm");
    }
    return programPath + QStringLiteral(".chm");
}

QString TranslatedHelpFilePath(const QString& englishPath, const QString& code) {
    if (code.isEmpty()) {
        return englishPath;
    }
    const qsizetype nameStart = englishPath.lastIndexOf('/') + 1;
    const qsizetype dot = englishPath.lastIndexOf('.');
    const qsizetype end = dot >= nameStart ? dot : englishPath.size();
    return englishPath.left(end) + '_' + code + englishPath.mid(end);
}

QString HelpFileFor(const QString& programPath, const QString& code) {
    const QString english = HelpFilePath(programPath);
    const QString translated = TranslatedHelpFilePath(english, code);
    return QFileInfo::exists(translated) ? translated : english;
}

ChmFile::~ChmFile() {
    if (file_ != nullptr) {
        chm_close(file_);
    }
}

bool ChmFile::Open(const QString& path) {
    if (file_ != nullptr) {
        chm_close(file_);
        file_ = nullptr;
    }
    const QByteArray name = QFile::encodeName(path);
    file_ = chm_open(name.constData());
    return file_ != nullptr;
}

std::optional<QByteArray> ChmFile::Read(const QString& path) const {
    if (file_ == nullptr) {
        return std::nullopt;
    }
    chmUnitInfo unit{};
    const QByteArray name = path.toUtf8();
    if (chm_resolve_object(file_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS) {
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    const LONGINT64 got =
        chm_retrieve_object(file_, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(unit.length));
    // The buffer starts uninitialised, so a short read is refused rather than handed out with
    // stray bytes at its end.
    if (got != static_cast<LONGINT64>(unit.length)) {
        return std::nullopt;
    }
    return bytes;
}

QString ChmFile::DefaultTopic() const {
    return SystemPath(kDefaultTopicRecord);
}

QString ChmFile::ContentsFile() const {
    return SystemPath(kContentsFileRecord);
}

QString ChmFile::SystemPath(quint16 wanted) const {
    const std::optional<QByteArray> system = Read(QStringLiteral("/#SYSTEM"));
    if (!system) {
        return {};
    }
    // A 4-byte version, then records of a 16-bit code, a 16-bit length and that many bytes.
    qsizetype at = 4;
    while (at + 4 <= system->size()) {
        const quint16 code = ReadU16(*system, at);
        const quint16 length = ReadU16(*system, at + 2);
        at += 4;
        // A record that claims more bytes than are left ends the scan, and the result is empty.
        if (at + length > system->size()) {
            break;
        }
        if (code == wanted) {
            QByteArray path = system->mid(at, length);
            // The stored path may be followed by a zero byte and padding; only what precedes the
            // zero counts.
            const qsizetype end = path.indexOf('\0');
            if (end >= 0) {
                path.truncate(end);
            }
            if (path.isEmpty()) {
                return {};
            }
            return path.startsWith('/') ? QString::fromUtf8(path) : '/' + QString::fromUtf8(path);
        }
        at += length;
    }
    return {};
}

}  // namespace tarko
