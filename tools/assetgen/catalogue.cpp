/*
 * Loads a translation file into one hash and looks texts up in it. Read walks the XML once,
 * gathers the parts of the current message in local variables and stores them when the message
 * ends. Translate builds its key with the same helper, so a change to the key's form reaches both
 * sides.
 */
#include "catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

namespace assetgen {

namespace {

QString Key(const QString& context, const QString& source, const QString& comment) {
    // The separator keeps the parts apart: without it "ab" + "c" and "a" + "bc" would share a key.
    return context + QChar(0x1F) + source + QChar(0x1F) + comment;
}

}  // namespace

std::optional<Catalogue> Catalogue::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                // Stays in force for the messages that follow, until the next context starts.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                translation.clear();
                finished = true;
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                finished = type != QLatin1String("unfinished") &&
                           type != QLatin1String("vanished") && type != QLatin1String("obsolete");
                // A plural translation holds its forms in <numerusform>s: the first one.
                QString text;
                // Read by hand because readElementText by default raises an error when it meets a
                // child element.
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters()) {
                        if (text.isEmpty() || !xml.isWhitespace()) {
                            text += xml.text();
                        }
                    } else if (xml.isStartElement()) {
                        // Assigning drops any indentation gathered before the first form; the
                        // outer loop passes over the remaining forms.
                        text = xml.readElementText();
                        break;
                    } else if (xml.isEndElement()) {
                        break;
                    }
                }
                translation = text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Messages left out here make Translate fall back to the source text. For a repeated
            // key the later message wins.
            if (finished && !translation.isEmpty()) {
                catalogue.words_.insert(Key(context, source, comment), translation);
            }
        }
    }
    // An error midway discards what was already gathered.
    if (xml.hasError()) {
        return std::nullopt;
    }
    return catalogue;
}

QString Catalogue::Translate(const char* context, const QString& source,
                             const char* comment) const {
    // An empty comment gives the same key as a message that has none.
    return words_.value(Key(QString::fromUtf8(context), source, QString::fromUtf8(comment)),
                        source);
}

}  // namespace assetgen
