// The game's messages in the player's language.
#include "app/translated_wording.h"

#include <QCoreApplication>
#include <QString>

namespace tarko {

namespace {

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
static_assert(std::size(kSources) == static_cast<std::size_t>(Phrase::CannotMove) + 1);

}  // namespace

std::string TranslatedWording::Say(const Words& words) const {
    const Source& source = kSources[static_cast<std::size_t>(words.phrase)];
    const QString text = QCoreApplication::translate("Game", source.source, source.comment);
    if (text == QLatin1String(source.source)) {
        return SayInEnglish(words);  // the English possessive is the game's own rule
    }
    // Both names in one pass, so that a "%2" in a name is kept as it is.
    QString said = text;
    if (text.contains(QLatin1String("%2"))) {
        said = text.arg(QString::fromStdString(words.name), QString::fromStdString(words.nextName));
    } else if (text.contains(QLatin1String("%1"))) {
        said = text.arg(QString::fromStdString(words.name));
    }
    return said.toStdString();
}

}  // namespace tarko
