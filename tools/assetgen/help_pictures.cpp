#include "help_pictures.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "buttons.h"
#include "lettering.h"
#include "scene.h"
#include "ui/captions.h"

namespace assetgen {

namespace {

// The widest picture a help page shows beside the help window's contents list; the 640 x 480
// board pictures are shrunk to it.
constexpr int kHelpWidth = 480;
constexpr double kHelpScale = kHelpWidth / 640.0;
// Captions are drawn on the full-size board and shrunk with it: 16 pixels end up 12 high.
constexpr int kCaptionPixels = 16;

QPointF Middle(const tarko::BoardLayout& layout, int hole) {
    const tarko::Rect& r = layout.holes[static_cast<std::size_t>(hole)];
    return {r.left + 12.5, r.top + 12.5};
}

// An arrowhead at `to`, pointing away from `from`, outlined in white so it shows on any board.
void Arrowhead(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF tip = to - u * 2.0;
    QPolygonF head;
    head << tip << tip - u * 13.0 + n * 7.5 << tip - u * 13.0 - n * 7.5;
    p.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(head);
}

// A line along `path` over a pale halo, solid or dashed.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, bool dashed) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, 4, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath Through(const tarko::BoardLayout& layout, std::initializer_list<int> holes) {
    QPainterPath path;
    for (int hole : holes) {
        if (path.elementCount() == 0) {
            path.moveTo(Middle(layout, hole));
        } else {
            path.lineTo(Middle(layout, hole));
        }
    }
    return path;
}

// Where a caption in another language stands against the English one: centred on the same
// middle, ending where the English word ends, or starting where it starts.
enum class Anchor { Middle, End, Start };

// The words of the track picture in one language, and the font that has their letters.
struct TrackWords {
    const char* code;  // empty for English
    const char* start;
    const char* entry;
    const char* homeRow;
    const char* center;
    const char* gate;
    const char* exit;
};

// Short forms of the glossaries' start area, entry hole, home row, center hole, gate and the
// shortcut's exit, short enough to stand in the open board beside their holes.
constexpr TrackWords kEnglishWords{"", "Start", "Entry", "Home row", "Center", "Gate", "Exit"};
constexpr std::array<TrackWords, 10> kTranslatedWords{{
    {"de", "Start", "Einstieg", "Zielreihe", "Mitte", "Tor", "Ausgang"},
    {"fr", "Départ", "Entrée", "Arrivée", "Centre", "Porte", "Sortie"},
    {"es", "Salida", "Entrada", "Llegada", "Centro", "Puerta", "Retorno"},
    {"it", "Partenza", "Ingresso", "Arrivo", "Centro", "Porta", "Uscita"},
    {"pt_BR", "Saída", "Entrada", "Chegada", "Centro", "Portão", "Retorno"},
    {"nl", "Start", "Ingang", "Thuisrij", "Midden", "Poort", "Uitgang"},
    {"pl", "Start", "Wejście", "Rząd domowy", "Środek", "Brama", "Wyjście"},
    {"ru", "Старт", "Вход", "Домашний ряд", "Центр", "Ворота", "Выход"},
    {"ja", "スタート", "入口", "ゴール列", "中央", "ゲート", "出口"},
    {"zh_CN", "起点", "入口", "终点行", "中心", "门", "出口"},
}};

QFont CaptionFont(const TrackWords& words) {
    QFont font = LetteringFont(Face::SansBold, kCaptionPixels);
    const QString code = QString::fromUtf8(words.code);
    if (code == QLatin1String("ja") || code == QLatin1String("zh_CN")) {
        // DejaVu has no kanji or kana: Noto Sans CJK draws them, in the language's own cut.
        font.setFamilies({font.family(), code == QLatin1String("ja")
                                             ? QStringLiteral("Noto Sans CJK JP")
                                             : QStringLiteral("Noto Sans CJK SC")});
    }
    return font;
}

// A caption standing where the English `english` stands with its baseline starting at `at`,
// placed by `anchor`, and, when `pointer` is set, a thin line from `from` to the rim of the hole
// whose middle is `pointer`.
void Caption(QPainter& p, QPointF at, const QString& text, const QFont& font, const char* english,
             Anchor anchor, std::optional<QPointF> from = {}, std::optional<QPointF> pointer = {}) {
    if (from && pointer) {
        const QPointF d = *pointer - *from;
        const QPointF rim = *pointer - d / std::hypot(d.x(), d.y()) * 9.0;
        p.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(*from, rim);
        p.setPen(QPen(QColor(20, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(*from, rim);
    }
    if (text != QLatin1String(english)) {
        const double englishWidth =
            QFontMetricsF(LetteringFont(Face::SansBold, kCaptionPixels)).horizontalAdvance(english);
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        if (anchor == Anchor::Middle) {
            at.rx() += (englishWidth - width) / 2;
        } else if (anchor == Anchor::End) {
            at.rx() += englishWidth - width;
        }
    }
    QPainterPath path;
    path.addText(at, font, text);
    p.setPen(QPen(QColor(255, 255, 255, 235), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPath(path);
}

// The picture shrunk to the width a help page can show, smoothly.
QImage ToHelpWidth(const QImage& picture) {
    return picture.scaledToWidth(kHelpWidth, Qt::SmoothTransformation);
}

// Seat 0's way: out of the start area onto the entry hole and round the track (blue), into the
// home row (green), and the shortcut through the center hole (red dashes), at help width, with
// captions in `words`' language.
QImage TrackPicture(const PictureSet& set, const TrackWords& words) {
    const tarko::BoardLayout& layout = set.layout;
    const tarko::SeatLandmarks& seat = tarko::LandmarksOf(0);
    QImage out = ToHelpWidth(BoardWithMarbles(set.boards[0], set.marbles, layout,
                                              {{1, 0}, {2, 0}, {3, 0}, {seat.entryHole, 0}}));
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is placed on the full-size board.
    p.scale(kHelpScale, kHelpScale);
    const QColor route(25, 95, 215);
    const QColor shortcut(215, 35, 25);
    const QColor home(15, 140, 45);

    // The route: from the start area's inner hole onto the entry hole, then along the track the
    // way the marbles run, up to the home entrance.
    QPainterPath path(Middle(layout, seat.firstStartHole));
    for (int n = seat.entryHole; n <= seat.homeEntrance; ++n) {
        path.lineTo(Middle(layout, n));
    }
    Stroke(p, path, route, false);
    Arrowhead(p, Middle(layout, seat.firstStartHole), Middle(layout, seat.entryHole), route);
    for (int n : {18, 24, 29, 33, 38, 43, 47, 52, 57, 61, 66}) {
        Arrowhead(p, Middle(layout, n), Middle(layout, n + 1), route);
    }

    // From the home entrance into the home row.
    Stroke(p, Through(layout, {seat.homeEntrance, seat.firstHomeHole, seat.lastHomeHole}), home,
           false);
    Arrowhead(p, Middle(layout, seat.homeEntrance), Middle(layout, seat.firstHomeHole), home);
    Arrowhead(p, Middle(layout, seat.lastHomeHole - 1), Middle(layout, seat.lastHomeHole), home);

    // The shortcut through the center hole.
    Stroke(p, Through(layout, {seat.centerGate, tarko::kCenterHole, seat.centerExit}), shortcut,
           true);
    Arrowhead(p, Middle(layout, seat.centerGate), Middle(layout, tarko::kCenterHole), shortcut);
    Arrowhead(p, Middle(layout, tarko::kCenterHole), Middle(layout, seat.centerExit), shortcut);

    // The captions stand in the open board beside their holes; where other holes or the route
    // stand as near, a line points at the hole meant.
    const QPointF gate = Middle(layout, seat.centerGate);
    const QPointF exit = Middle(layout, seat.centerExit);
    const QFont font = CaptionFont(words);
    const auto word = [](const char* text) { return QString::fromUtf8(text); };
    const TrackWords& en = kEnglishWords;
    Caption(p, Middle(layout, seat.firstStartHole + 3) + QPointF(-44, 38), word(words.start), font,
            en.start, Anchor::Middle);
    Caption(p, Middle(layout, seat.entryHole) + QPointF(-24, 40), word(words.entry), font, en.entry,
            Anchor::Middle);
    const QPointF homeRow = Middle(layout, seat.firstHomeHole + 1);
    // The label ends clear of the track's line and of its pointer, which starts left of that line.
    Caption(p, homeRow + QPointF(-170, 33), word(words.homeRow), font, en.homeRow, Anchor::End,
            homeRow + QPointF(-84, 22), homeRow);
    Caption(p, Middle(layout, tarko::kCenterHole) + QPointF(-30, -18), word(words.center), font,
            en.center, Anchor::Middle);
    Caption(p, gate + QPointF(44, 36), word(words.gate), font, en.gate, Anchor::Start,
            gate + QPointF(42, 24), gate);
    Caption(p, exit + QPointF(-92, 36), word(words.exit), font, en.exit, Anchor::End,
            exit + QPointF(-52, 24), exit);
    return out;
}

// The three boards side by side, as wide as a help page allows.
QImage StylesPicture(const PictureSet& set) {
    constexpr int kGap = 6;
    constexpr int kWidth = (kHelpWidth - 2 * kGap) / 3;
    constexpr int kHeight = kWidth * 3 / 4;
    QImage out(kHelpWidth, kHeight, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int s = 0; s < 3; ++s) {
        const QImage board = BoardWithMarbles(set.boards[static_cast<std::size_t>(s)], set.marbles,
                                              set.layout, GameUnderWay().marbles);
        p.drawImage(QPoint(s * (kWidth + kGap), 0),
                    board.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return out;
}

// The buttons' captions as the window shows them in the catalogue's language: each button's name
// ("&" and line breaks left out) translated, and the English caption kept where the name is the
// same in English.
tarko::ButtonCaptions TranslatedCaptions(const Catalogue& catalogue) {
    tarko::ButtonCaptions captions = tarko::EnglishCaptions();
    for (QString& caption : captions) {
        QString english = caption;
        english.remove(QLatin1Char('&'));
        english.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString name = catalogue.Translate("Buttons", english);
        if (name != english) {
            caption = name;
        }
    }
    return captions;
}

// The first seat's default name in the catalogue's language, as the window shows it: "Player" is
// a word, where the other seats' default names are names and stay as they are.
QString TranslatedFirstName(const Catalogue& catalogue, const QString& name) {
    if (name != QLatin1String("Player")) {
        return name;
    }
    return catalogue.Translate("Names", name,
                               "the first seat's default name, shown until the player types a "
                               "name of their own; the other seats' default names are names and "
                               "stay as they are");
}

// The status line of the game under way in the catalogue's language: whose turn it is, with the
// player's name as the window shows it.
QString TranslatedStatus(const Catalogue& catalogue, const QString& english, const QString& name) {
    const QString source = QStringLiteral("%1's turn.");
    const QString text =
        catalogue.Translate("Game", source, "status line; %1 is the player's name");
    return text == source ? english : text.arg(name);
}

// The game window with the captions, the first seat's default name and the status line in the
// catalogue's language.
QImage TranslatedWindow(const PictureSet& set, const Catalogue& catalogue) {
    // The captions are drawn on the strip's indices, as the window redraws them, then coloured.
    QImage indices(set.buttons.width, set.buttons.height, QImage::Format_Indexed8);
    for (int y = 0; y < indices.height(); ++y) {
        std::copy_n(&set.buttons.pixels[static_cast<std::size_t>(y * indices.width())],
                    indices.width(), indices.scanLine(y));
    }
    tarko::DrawCaptions(indices, 1, TranslatedCaptions(catalogue));
    IndexedPicture strip = set.buttons;
    for (int y = 0; y < indices.height(); ++y) {
        std::copy_n(indices.constScanLine(y), indices.width(),
                    &strip.pixels[static_cast<std::size_t>(y * indices.width())]);
    }
    WindowScene scene = GameUnderWay();
    scene.names[0] = TranslatedFirstName(catalogue, scene.names[0]);
    scene.status = TranslatedStatus(catalogue, scene.status, scene.names[0]);
    return ToHelpWidth(GameWindow(set.boards[0], ColouredStrip(strip, BoardStyle::Wooden),
                                  set.marbles, set.layout, scene));
}

}  // namespace

std::vector<QString> TranslatedLanguages() {
    std::vector<QString> codes;
    for (const TrackWords& words : kTranslatedWords) {
        codes.push_back(QString::fromUtf8(words.code));
    }
    return codes;
}

std::vector<std::pair<QString, QImage>> HelpPictures(const PictureSet& set) {
    const QImage buttons = ColouredStrip(set.buttons, BoardStyle::Wooden);
    return {
        {"window.png",
         ToHelpWidth(GameWindow(set.boards[0], buttons, set.marbles, set.layout, GameUnderWay()))},
        {"track.png", TrackPicture(set, kEnglishWords)},
        {"styles.png", StylesPicture(set)},
    };
}

std::vector<std::pair<QString, QImage>> TranslatedHelpPictures(const PictureSet& set,
                                                               const Catalogues& catalogues) {
    std::vector<std::pair<QString, QImage>> pictures;
    for (const TrackWords& words : kTranslatedWords) {
        const QString code = QString::fromUtf8(words.code);
        pictures.emplace_back(code + QStringLiteral("/track.png"), TrackPicture(set, words));
        if (const auto found = catalogues.find(code); found != catalogues.end()) {
            pictures.emplace_back(code + QStringLiteral("/window.png"),
                                  TranslatedWindow(set, found->second));
        }
    }
    return pictures;
}

}  // namespace assetgen
