// A translation catalogue (translations/tarko_<code>.ts) read as the program's translator would
// answer from it: by context, source text and comment.
#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace assetgen {

class Catalogue {
public:
    /// The catalogue in the file at `path`; nothing when it cannot be read or is not well formed.
    static std::optional<Catalogue> Read(const QString& path);

    /// The translation of `source` in `context` with `comment`, or `source` itself when the
    /// catalogue has none (or only an unfinished one), as QCoreApplication::translate answers.
    QString Translate(const char* context, const QString& source, const char* comment = "") const;

private:
    QHash<QString, QString> words_;
};

}  // namespace assetgen
