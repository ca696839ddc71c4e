// The words of the game's own messages: the game names a phrase and the players it speaks of, and
// a Wording turns that into text in the player's language. English is built in.
#pragma once

#include <string>
#include <string_view>

namespace tarko {

// The game's messages in English. A player's name is never part of a format: it is joined in as
// plain text.
inline constexpr std::string_view kWelcomeText = "Welcome to Tarko";
inline constexpr std::string_view kGoodLuckText = "Good Luck!";
inline constexpr std::string_view kGameOverText = "Game Over";
inline constexpr std::string_view kQuitQuestion = "Quit this game?";
inline constexpr std::string_view kCannotMoveMarble = "You can't move that marble!";
inline constexpr std::string_view kCenterHoleQuestion =
    "This marble can go to the center hole.\nGo to the center hole?";
inline constexpr std::string_view kPersonWins = " wins!! Great game!!!\nPlay another game?";
inline constexpr std::string_view kComputerWins = " wins. Good game!\nPlay another game?";
inline constexpr std::string_view kPlayerCountQuestion =
    "Changing the number of players requires starting a new game.\nStart a new game?";
inline constexpr std::string_view kSavedGameUnreadable = "The saved game could not be read.";

/// Every message the game flow shows or asks. Names are joined in as plain text, never as a format.
enum class Phrase {
    Welcome,              // "Welcome to Tarko"
    GoodLuck,             // "Good Luck!"
    GameOver,             // "Game Over"
    QuitQuestion,         // "Quit this game?"
    CannotMoveMarble,     // "You can't move that marble!"
    CenterHoleQuestion,   // "This marble can go to the center hole.\nGo to the center hole?"
    PersonWins,           // <name> " wins!! Great game!!!\nPlay another game?"
    ComputerWins,         // <name> " wins. Good game!\nPlay another game?"
    PlayerCountQuestion,  // "Changing the number of players requires starting a new game.\n..."
    SavedGameUnreadable,  // "The saved game could not be read."
    Turn,                 // <name><possessive suffix> " turn."
    CannotMove,           // <name> " can't move. " <next name><possessive suffix> " turn."
};

/// A phrase with the names it speaks of, kept so that the text can be worded again later (when
/// the player picks another language).
struct Words {
    Phrase phrase = Phrase::Welcome;
    std::string name;
    std::string nextName;
};

class Wording {
public:
    virtual ~Wording() = default;
    /// The text of `words` in this wording's language.
    virtual std::string Say(const Words& words) const = 0;
};

/// The game's English texts, exactly as the game has always shown them.
std::string SayInEnglish(const Words& words);

/// A Wording that speaks English; the game uses it when it is given none.
const Wording& EnglishWording();

}  // namespace tarko
