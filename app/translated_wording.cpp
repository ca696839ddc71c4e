// The game's messages in the player's language.
#include "app/translated_wording.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tarko {

namespace {

// Turns a message or a piece of a marble's description into text in the language in force. Two
// tables hold the English source and the translator's comment, indexed by the enumerator's value;
// each Say method looks up its row, gives both strings to QCoreApplication::translate as the key,
// and then fills the numbered places. Names are changed by ShownName on the way to the player and
// by KeptName on the way back, so that the stored form stays English. The translators are asked
// afresh at each call, so a change of language takes effect with the next text.
struct Source {
    const char* source;
    const char* comment;
};

// In the order of Phrase. %1 is a player's name, %2 the next player's.
constexpr Source kSources[] = {
    QT_TRANSLATE_NOOP3("Game", "Welcome to Tarko", "status line, before the first game"),
    QT_TRANSLATE_NOOP3("Game", "Good Luck!", "status line as a new game begins"),
    QT_TRANSLATE_NOOP3("Game", "Game Over", "status line when no new game follows a win"),
    QT_TRANSLATE_NOOP3("Game", "Quit this game?", "question on New Game during a game"),
    QT_TRANSLATE_NOOP3("Game", "You can't move that marble!",
                       "warning when a player clicks a marble that cannot move"),
    QT_TRANSLATE_NOOP3("Game", "This marble can go to the center hole.\nGo to the center hole?",
                       "question when a marble ends its move on its gate"),
    QT_TRANSLATE_NOOP3("Game", "%1 wins!! Great game!!!\nPlay another game?",
                       "a person has won; %1 is the player's name"),
    QT_TRANSLATE_NOOP3("Game", "%1 wins. Good game!\nPlay another game?",
                       "a computer seat has won; %1 is the player's name"),
    QT_TRANSLATE_NOOP3(
        "Game", "Changing the number of players requires starting a new game.\nStart a new game?",
        "question when the options change the number of players during a game"),
    QT_TRANSLATE_NOOP3("Game", "The saved game could not be read.",
                       "status line when the game kept from last time is damaged"),
    QT_TRANSLATE_NOOP3("Game", "%1's turn.", "status line; %1 is the player's name"),
    QT_TRANSLATE_NOOP3("Game", "%1 can't move. %2's turn.",
                       "status line; %1 is the player who cannot move, %2 the next player"),
};
// Ties the table to the enum: with twelve rows, CannotMove has to be 11, and a row added or
// removed alone stops the build. The order is not checked, so two swapped rows would compile and
// say each other's message.
static_assert(std::size(kSources) == static_cast<std::size_t>(Phrase::CannotMove) + 1);

// In the order of Piece. %1, %2, %3, %4 are parts of the description, %n its number of holes.
constexpr Source kPieces[] = {
    QT_TRANSLATE_NOOP3("Places", ", ", "separates the parts of a marble's description"),
    QT_TRANSLATE_NOOP3("Places", "%1, %2 marble %3",
                       "screen reader: %1 the player's name, %2 a colour, %3 the marble 1 to 4"),
    QT_TRANSLATE_NOOP3("Places", "%1's %2 marble %3",
                       "screen reader, the marble captured: %1 its player's name, %2 its colour"),
    QT_TRANSLATE_NOOP3("Places", "waiting in the start area", "screen reader: where a marble is"),
    QT_TRANSLATE_NOOP3("Places", "in the center hole", "screen reader: where a marble is"),
    QT_TRANSLATE_NOOP3("Places", "home, hole %1 of %2", "screen reader: where a marble is"),
    QT_TRANSLATE_N_NOOP3("Places", "on the track, %n holes from home",
                         "screen reader: where a marble is"),
    QT_TRANSLATE_N_NOOP3("Places", "%n holes ahead of your nearest marble",
                         "screen reader: where an opponent's marble is"),
    QT_TRANSLATE_N_NOOP3("Places", "%n holes behind your nearest marble",
                         "screen reader: where an opponent's marble is"),
    QT_TRANSLATE_NOOP3("Places", "to the center hole", "screen reader: where a move ends"),
    QT_TRANSLATE_NOOP3("Places", "home, to hole %1 of %2", "screen reader: where a move ends"),
    QT_TRANSLATE_N_NOOP3("Places", "to the track, %n holes from home",
                         "screen reader: where a move ends"),
    QT_TRANSLATE_NOOP3("Places", "moves %1", "screen reader, the offered move: %1 where it ends"),
    QT_TRANSLATE_NOOP3("Places", "or to the center hole", "screen reader, the offered move"),
    QT_TRANSLATE_NOOP3("Places", "captures %1", "screen reader: %1 the marble captured"),
    QT_TRANSLATE_N_NOOP3("Places", "%1 moves %2 marble %3 %n holes %4",
                         "screen reader, a computer's move: %1 name, %2 colour, %3 the marble 1 to "
                         "4, %n the die, %4 where it ends"),
    QT_TRANSLATE_NOOP3("Places", "%1 moves %2 marble %3 out of the start area %4",
                       "screen reader, a computer's move: %1 name, %2 colour, %3 the marble 1 to "
                       "4, %4 where it ends"),
    QT_TRANSLATE_NOOP3("Places", "%1 %2",
                       "screen reader, marks on: %1 the marble 1 to 4, %2 its mark (with a ring, "
                       "...)"),
    QT_TRANSLATE_NOOP3("Places", "with a ring", "screen reader: the mark on a marble"),
    QT_TRANSLATE_NOOP3("Places", "with a square", "screen reader: the mark on a marble"),
    QT_TRANSLATE_NOOP3("Places", "with a triangle", "screen reader: the mark on a marble"),
    QT_TRANSLATE_NOOP3("Places", "with a cross", "screen reader: the mark on a marble"),
};
// The 22 rows need WithCross to be 21. A piece placed after WithCross in the enum needs its row at
// the end of the table and its own name in this line.
static_assert(std::size(kPieces) == static_cast<std::size_t>(Piece::WithCross) + 1);

// The pieces whose %1 is a player's name.
bool NamesFirst(Piece piece) {
    // Only for these pieces does Say pass the first part through ShownName. A new piece that
    // starts with a player's name has to be added here, or the default name would be spoken in
    // English inside a translated sentence.
    return piece == Piece::MarbleOf || piece == Piece::MarbleOwned || piece == Piece::MovesBy ||
           piece == Piece::MovesOut;
}

}  // namespace

// The match is exact, case included. Without a translation, translate gives back "Player" itself.
// Applying this to a name already shown changes nothing, since a translated word no longer equals
// the English default.
QString ShownName(const QString& name) {
    if (name != QLatin1String(kDefaultNames[0])) {
        return name;
    }
    // The long text is part of the lookup key as well as a note to translators: rewording it here
    // without updating the translation files loses the existing translation.
    return QCoreApplication::translate("Names", "Player",
                                       "the first seat's default name, shown until the player "
                                       "types a name of their own; the other seats' default "
                                       "names are names and stay as they are");
}

// Compares before converting, so that any other name is returned byte for byte, without a round
// trip through QString that would replace invalid UTF-8.
std::string ShownName(const std::string& name) {
    return name == kDefaultNames[0] ? ShownName(QString::fromStdString(name)).toStdString() : name;
}

std::array<std::string, kSeatCount> ShownNames(const std::array<std::string, kSeatCount>& names) {
    std::array<std::string, kSeatCount> shown;
    for (std::size_t s = 0; s < names.size(); ++s) {
        shown[s] = ShownName(names[s]);
    }
    return shown;
}

std::string KeptName(const QString& text, int seat) {
    const std::string player(kDefaultNames[0]);
    // Undoes ShownName by translating the default again and comparing: where the word is
    // "Spieler", a box holding "Spieler" gives "Player" and never reaches CleanName. The language
    // in force at this moment decides.
    if (text == ShownName(QString::fromStdString(player))) {
        return player;
    }
    return CleanName(text.toStdString(), seat);
}

// The parts fill %1 to %4 in the order given, so a caller has to follow the numbering of the
// piece's English row. `count` matters only to rows with %n and is ignored for the others.
std::string TranslatedPlaces::Say(Piece piece, std::initializer_list<std::string> parts,
                                  int count) const {
    const Source& source = kPieces[static_cast<std::size_t>(piece)];
    // Only the pieces with %n have plural forms; the others are found without a number.
    const bool plural = QLatin1String(source.source).contains(QLatin1String("%n"));
    // translate chooses the plural form and puts the number in itself: a count of 5 turns "%n
    // holes" into "5 holes". This happens before the parts are filled in, so a "%n" typed in a
    // player's name survives.
    QString text =
        QCoreApplication::translate("Places", source.source, source.comment, plural ? count : -1);
    // Every part in one pass, so that a "%2" in a player's name is kept as it is.
    QStringList values;
    for (const std::string& part : parts) {
        // `values` is empty only while the first part is handled, which limits the translated
        // default name to %1. A colour or a marble's number is passed on unchanged.
        values.append(values.isEmpty() && NamesFirst(piece)
                          ? ShownName(QString::fromStdString(part))
                          : QString::fromStdString(part));
    }
    // The arg overload that fills several places in one scan takes a fixed number of arguments,
    // hence a case for each length. "%1's %2 marble %3" with "Ann", "red" and "2" becomes "Ann's
    // red marble 2". No parts, or more than four, leave the text as translated.
    switch (values.size()) {
        case 1:
            text = text.arg(values[0]);
            break;
        case 2:
            text = text.arg(values[0], values[1]);
            break;
        case 3:
            text = text.arg(values[0], values[1], values[2]);
            break;
        case 4:
            text = text.arg(values[0], values[1], values[2], values[3]);
            break;
        default:
            break;
    }
    return text.toStdString();
}

std::string TranslatedPlaces::Colour(int colour) const {
    // QT_TRANSLATE_NOOP only marks the words for extraction. The table keeps the English ones, and
    // the lookup at the return follows the language even though the array is static.
    static constexpr const char* kColours[] = {
        QT_TRANSLATE_NOOP("Colour", "red"),    QT_TRANSLATE_NOOP("Colour", "blue"),
        QT_TRANSLATE_NOOP("Colour", "green"),  QT_TRANSLATE_NOOP("Colour", "yellow"),
        QT_TRANSLATE_NOOP("Colour", "purple"), QT_TRANSLATE_NOOP("Colour", "black")};
    // Guards the array: a value outside 0 to 5 gets ColourName's answer, untranslated.
    if (colour < 0 || colour >= static_cast<int>(std::size(kColours))) {
        return std::string(ColourName(colour));
    }
    return QCoreApplication::translate("Colour", kColours[colour]).toStdString();
}

// One row stands for the whole set: if its translation equals the English source, the language
// counts as having none and the result is null. The object is a static without state, so the
// pointer stays valid and the caller must not delete it. The answer holds for the language at the
// time of the call, so ask again after a change.
const PlaceWords* PlaceWordsInForce() {
    static const TranslatedPlaces places;
    const Source& probe = kPieces[static_cast<std::size_t>(Piece::MarbleOf)];
    const bool translated = QCoreApplication::translate("Places", probe.source, probe.comment) !=
                            QLatin1String(probe.source);
    return translated ? &places : nullptr;
}

std::string TranslatedWording::Say(const Words& words) const {
    const Source& source = kSources[static_cast<std::size_t>(words.phrase)];
    const QString text = QCoreApplication::translate("Game", source.source, source.comment);
    // The names are converted before the branch below, so the default name follows the language
    // even in a message that falls back to English.
    const Words shown{words.phrase, ShownName(words.name), ShownName(words.nextName)};
    // translate returns its source when it finds nothing, so equality is the sign of a missing
    // translation. One that matches the English letter for letter takes this path too.
    if (text == QLatin1String(source.source)) {
        return SayInEnglish(shown);  // the English possessive is the game's own rule
    }
    // Both names in one pass, so that a "%2" in a name is kept as it is.
    QString said = text;
    // Tests the translated text, not the source, because the translation decides which places
    // exist. arg fills places by rank, not by number: a translation with %2 has to keep %1 as
    // well, or the first name would land in the second's place.
    if (text.contains(QLatin1String("%2"))) {
        said = text.arg(QString::fromStdString(shown.name), QString::fromStdString(shown.nextName));
    } else if (text.contains(QLatin1String("%1"))) {
        said = text.arg(QString::fromStdString(shown.name));
    }
    return said.toStdString();
}

}  // namespace tarko
