#include "app/help_contents.h"

#include <QStringView>
#include <optional>

namespace tarko {
namespace {

// Read by hand rather than with regular expressions: the sitemap is a handful of tags, and the
// expression engine's compiled code reads past the ends of strings, which memory checkers
// report.

QString Unescape(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The tag's name, lower case, with a leading "/" for a closing tag: "ul", "/object".
QString TagName(QStringView tag) {
    qsizetype end = 0;
    while (end < tag.size() && !tag[end].isSpace() && tag[end] != '/') {
        ++end;
    }
    if (end == 0 && !tag.isEmpty() && tag[0] == '/') {
        return '/' + TagName(tag.mid(1));
    }
    return tag.left(end).toString().toLower();
}

// The quoted value of attribute `name` in the tag, matched in any case; nothing when absent.
std::optional<QString> AttributeValue(QStringView tag, QStringView name) {
    for (qsizetype at = tag.indexOf(name, 0, Qt::CaseInsensitive); at > 0;
         at = tag.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        if (!tag[at - 1].isSpace()) {
            continue;
        }
        qsizetype i = at + name.size();
        while (i < tag.size() && tag[i].isSpace()) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && tag[i].isSpace()) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '"') {
            continue;
        }
        const qsizetype close = tag.indexOf('"', i + 1);
        if (close < 0) {
            return std::nullopt;
        }
        return Unescape(tag.mid(i + 1, close - i - 1).toString());
    }
    return std::nullopt;
}

}  // namespace

std::vector<ContentsEntry> ParseContents(const QByteArray& sitemap) {
    const QString text = QString::fromUtf8(sitemap);
    std::vector<ContentsEntry> entries;
    int openLists = 0;
    std::optional<ContentsEntry> entry;  // while inside a sitemap object
    qsizetype at = 0;
    while ((at = text.indexOf('<', at)) >= 0) {
        const qsizetype end = text.indexOf('>', at);
        if (end < 0) {
            break;
        }
        const QStringView tag = QStringView(text).mid(at + 1, end - at - 1);
        at = end + 1;
        const QString name = TagName(tag);
        if (name == QLatin1String("ul")) {
            ++openLists;
        } else if (name == QLatin1String("/ul")) {
            --openLists;
        } else if (name == QLatin1String("object")) {
            const std::optional<QString> type = AttributeValue(tag, u"type");
            if (type && type->compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0) {
                entry = ContentsEntry{{}, {}, openLists > 0 ? openLists - 1 : 0};
            }
        } else if (name == QLatin1String("/object")) {
            if (entry) {
                entries.push_back(*entry);
            }
            entry.reset();
        } else if (name == QLatin1String("param") && entry) {
            const QString key = AttributeValue(tag, u"name").value_or(QString()).toLower();
            const QString value = AttributeValue(tag, u"value").value_or(QString());
            if (key == QLatin1String("name") && entry->name.isEmpty()) {
                entry->name = value;
            } else if (key == QLatin1String("local") && entry->page.isEmpty()) {
                entry->page = value;
            }
        }
    }
    return entries;
}

}  // namespace tarko
