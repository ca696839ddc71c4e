// The buttons' captions, shared by the generator and the window so that both draw them alike.
#include "ui/captions.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>

namespace tarko {
namespace {

constexpr const char* kCaptionFamily = "DejaVu Sans";
constexpr const char* kCaptionFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSmallestPixels = 4;
// Coverage below this leaves the face as it is; above it, four steps up to black.
constexpr int kFaintest = 32;

// Registers the generator's font file once, so that the window draws with the very same face.
QString DefaultFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kCaptionFontFile));
        const QStringList names =
            id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return names.isEmpty() ? QString::fromLatin1(kCaptionFamily) : names.front();
    }();
    return family;
}

bool IsKana(QChar c) {
    return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF;
}

// The font for a translated caption: DejaVu Sans Bold, with Noto Sans CJK for the letters it
// lacks (the Japanese cut when the text has kana, else the simplified Chinese one).
QFont TranslatedFont(const QString& text, int pixels) {
    QFont font = CaptionFont(pixels);
    const bool japanese = std::any_of(text.begin(), text.end(), IsKana);
    font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK %1").arg(japanese ? "JP" : "SC"),
                      QStringLiteral("Noto Sans CJK JP")});
    return font;
}

// A translator marks where a word may break with a soft hyphen (shown as "-" when the line
// breaks there) or a zero-width space (where the script has no spaces).
constexpr char16_t kSoftHyphen = 0x00AD;
constexpr char16_t kZeroWidthSpace = 0x200B;

bool IsBreakMark(QChar c) {
    return c.unicode() == kSoftHyphen || c.unicode() == kZeroWidthSpace;
}

// The places a line may begin at in `text`, other than its start: after a space, after a mark
// the translator placed, and, in text without such marks, where the line-breaking rules let a
// line break and no word is cut (so a katakana word stays whole).
std::vector<qsizetype> BreakPlaces(const QString& text) {
    const bool marked = std::any_of(text.begin(), text.end(), IsBreakMark);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    std::vector<qsizetype> places;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1];
        bool allowed = before == QLatin1Char(' ') || IsBreakMark(before);
        if (!marked && !allowed) {
            lines.setPosition(i);
            words.setPosition(i);
            allowed = lines.isAtBoundary() && words.isAtBoundary();
        }
        if (allowed && text[i] != QLatin1Char(' ')) {
            places.push_back(i);
        }
    }
    return places;
}

// `text` broken into lines at `breaks` (places from BreakPlaces, in order): spaces at a break
// dropped, a soft hyphen at a break shown as "-", the other marks left out.
QString Broken(const QString& text, const std::vector<qsizetype>& breaks) {
    QStringList lines;
    qsizetype from = 0;
    for (std::size_t i = 0; i <= breaks.size(); ++i) {
        const qsizetype to = i < breaks.size() ? breaks[i] : text.size();
        QString line = text.mid(from, to - from);
        const bool hyphen = i < breaks.size() && line.endsWith(QChar(kSoftHyphen));
        line.remove(QChar(kSoftHyphen));
        line.remove(QChar(kZeroWidthSpace));
        lines.append(line.trimmed() + (hyphen ? QStringLiteral("-") : QString()));
        from = to;
    }
    return lines.join(QLatin1Char('\n'));
}

// Every way to lay `text` out on one to three lines.
std::vector<QString> Layouts(const QString& text) {
    const std::vector<qsizetype> places = BreakPlaces(text);
    std::vector<QString> layouts{Broken(text, {})};
    for (std::size_t a = 0; a < places.size(); ++a) {
        layouts.push_back(Broken(text, {places[a]}));
    }
    for (std::size_t a = 0; a < places.size(); ++a) {
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            layouts.push_back(Broken(text, {places[a], places[b]}));
        }
    }
    return layouts;
}

int LineCount(const QString& text) {
    return static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
}

bool Fits(QSize size, const QString& text, const QFont& font, int k) {
    const QRect inside(QPoint(0, 0), size);
    for (const int shift : {0, k}) {
        const QRect ink = CaptionInkBounds(size, text, font, shift);
        if (!inside.contains(ink)) {
            return false;
        }
    }
    return true;
}

}  // namespace

ButtonCaptions EnglishCaptions() {
    ButtonCaptions captions;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = QString::fromLatin1(kButtonPlaces[i].caption);
    }
    return captions;
}

QFont CaptionFont(int pixelSize, const QString& family) {
    QFont font(family.isEmpty() ? DefaultFamily() : family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    return font;
}

QRect CaptionBox(const ButtonPlace& place, bool pressed) {
    StripBox face = pressed ? place.pressed : place.raised;
    if (place.id == kRollDieId) {
        // The left part of Roll Die is the die's panel; the caption has a face of its own.
        face.left += 52;
        face.width -= 52;
    }
    return QRect(face.left + 4, face.top + 4, face.width - 8, face.height - 8);
}

std::vector<std::uint8_t> CaptionInks(QSize size, const QString& text, const QFont& font,
                                      int shift) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(shift, shift, size.width(), size.height()),
                         Qt::AlignCenter | Qt::TextShowMnemonic, text);
    }
    static constexpr std::uint8_t kByCoverage[] = {kCaptionInk25, kCaptionInk50, kCaptionInk75,
                                                   kCaptionBlack};
    std::vector<std::uint8_t> inks(static_cast<std::size_t>(size.width() * size.height()), kNoInk);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int a = qAlpha(mask.pixel(x, y));
            if (a >= kFaintest) {
                inks[static_cast<std::size_t>(y * size.width() + x)] =
                    kByCoverage[std::min(3, (a - kFaintest) * 4 / (256 - kFaintest))];
            }
        }
    }
    return inks;
}

QRect CaptionInkBounds(QSize size, const QString& text, const QFont& font, int shift) {
    // Drawn with a margin all round, so that ink beyond the box is seen too.
    const int margin = 2 * std::max(size.width(), size.height());
    QImage mask(size.width() + 2 * margin, size.height() + 2 * margin,
                QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Centred in a box as much larger on every side: the same place as in the caption box
        // when it fits, and the whole text when it does not (Qt starts too wide a line at the
        // box's left edge).
        painter.drawText(QRect(shift, shift, mask.width(), mask.height()),
                         Qt::AlignCenter | Qt::TextShowMnemonic, text);
    }
    QRect bounds;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qAlpha(mask.pixel(x, y)) >= kFaintest) {
                bounds |= QRect(x - margin, y - margin, 1, 1);
            }
        }
    }
    return bounds;
}

CaptionFit FitCaption(const QString& text, QSize size, int k) {
    // The largest letters that fit win; at one size, fewer lines, then the narrowest layout.
    const std::vector<QString> layouts = Layouts(text);
    for (int pixels = kCaptionPixels * k; pixels >= kSmallestPixels; --pixels) {
        std::optional<CaptionFit> best;
        int bestLines = 0;
        int bestWidth = 0;
        for (const QString& layout : layouts) {
            const QFont font = TranslatedFont(layout, pixels);
            const int lines = LineCount(layout);
            const int width =
                QFontMetrics(font).boundingRect(QRect(), Qt::AlignCenter, layout).width();
            if (best && (lines > bestLines || (lines == bestLines && width >= bestWidth))) {
                continue;
            }
            // Far too wide is told by the font's measures, without drawing.
            if (width > size.width() + 2 * k || !Fits(size, layout, font, k)) {
                continue;
            }
            best = CaptionFit{layout, font};
            bestLines = lines;
            bestWidth = width;
        }
        if (best) {
            return *best;
        }
    }
    return {layouts.front(), TranslatedFont(text, kSmallestPixels)};
}

void DrawCaptions(QImage& strip, int k, const ButtonCaptions& captions) {
    const ButtonCaptions english = EnglishCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const ButtonPlace& place = kButtonPlaces[i];
        const QRect box = CaptionBox(place, false);
        const QSize size = box.size() * k;
        const CaptionFit fit = captions[i] == english[i]
                                   ? CaptionFit{english[i], CaptionFont(kCaptionPixels * k)}
                                   : FitCaption(captions[i], size, k);
        for (const bool pressed : {false, true}) {
            const QPoint at = CaptionBox(place, pressed).topLeft() * k;
            const std::vector<std::uint8_t> inks =
                CaptionInks(size, fit.text, fit.font, pressed ? k : 0);
            for (int y = 0; y < size.height(); ++y) {
                uchar* line = strip.scanLine(at.y() + y) + at.x();
                for (int x = 0; x < size.width(); ++x) {
                    const std::uint8_t ink = inks[static_cast<std::size_t>(y * size.width() + x)];
                    line[x] = ink == kNoInk ? kCaptionFace : ink;
                }
            }
        }
    }
}

}  // namespace tarko
