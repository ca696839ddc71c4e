#include "app/help_contents.h"

#include <QRegularExpression>

namespace tarko {
namespace {

QString Unescape(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

}  // namespace

std::vector<ContentsEntry> ParseContents(const QByteArray& sitemap) {
    static const QRegularExpression kToken(
        QStringLiteral(
            R"re((?<list><(?<close>/?)ul\b[^>]*>)|<object\b(?<attrs>[^>]*)>(?<body>.*?)</object\s*>)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kSitemapType(QStringLiteral(R"re(type\s*=\s*"text/sitemap")re"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kParam(
        QStringLiteral(R"re(<param\s+name\s*=\s*"([^"]*)"\s+value\s*=\s*"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);

    std::vector<ContentsEntry> entries;
    int openLists = 0;
    auto tokens = kToken.globalMatch(QString::fromUtf8(sitemap));
    while (tokens.hasNext()) {
        const QRegularExpressionMatch token = tokens.next();
        if (token.hasCaptured(QStringLiteral("list"))) {
            openLists += token.captured(QStringLiteral("close")).isEmpty() ? 1 : -1;
            continue;
        }
        if (!kSitemapType.match(token.captured(QStringLiteral("attrs"))).hasMatch()) {
            continue;
        }
        ContentsEntry entry;
        entry.depth = openLists > 0 ? openLists - 1 : 0;
        auto params = kParam.globalMatch(token.captured(QStringLiteral("body")));
        while (params.hasNext()) {
            const QRegularExpressionMatch param = params.next();
            const QString key = param.captured(1).toLower();
            if (key == QLatin1String("name") && entry.name.isEmpty()) {
                entry.name = Unescape(param.captured(2));
            } else if (key == QLatin1String("local") && entry.page.isEmpty()) {
                entry.page = Unescape(param.captured(2));
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace tarko
