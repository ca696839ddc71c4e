// The compiled help file beside the program and the reading of its pages.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct chmFile;

namespace tarko {

/// The help file of the program at `programPath`: the extension of the file name replaced by
/// "chm", or ".chm" added when the name has none; a dot in a folder name never counts.
QString HelpFilePath(const QString& programPath);

/// The help file in the language `code` ("de", "pt_BR") beside the English help file at
/// `englishPath`: "_<code>" added before the extension ("tarko_de.chm"); the English path
/// itself when `code` is empty.
QString TranslatedHelpFilePath(const QString& englishPath, const QString& code);

/// The help file the program at `programPath` shows in the language `code` (empty: English): the
/// language's own when it is there, else the English one.
QString HelpFileFor(const QString& programPath, const QString& code);

/// One open .chm file.
class ChmFile {
public:
    ChmFile() = default;
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    /// Opens the file, closing any earlier one; false when it is missing or not a .chm.
    bool Open(const QString& path);
    bool IsOpen() const { return file_ != nullptr; }

    /// The bytes of the object at `path` ("/index.htm"), or nothing when it is not in the file.
    std::optional<QByteArray> Read(const QString& path) const;

    /// The default topic named in the /#SYSTEM object (record 2), as an object path starting with
    /// "/"; empty when the file names none.
    QString DefaultTopic() const;
    /// The contents file (.hhc) named in the /#SYSTEM object (record 0), as an object path
    /// starting with "/"; empty when the file names none.
    QString ContentsFile() const;

private:
    // The object path in record `code` of the /#SYSTEM object; empty when there is none.
    QString SystemPath(quint16 code) const;

    chmFile* file_ = nullptr;
};

}  // namespace tarko
