// The game's English texts.
#include "game/wording.h"

#include "game/settings.h"

namespace tarko {

namespace {

// The suffix follows the name's last letter: "Ozzo" gives "Ozzo's turn." and "Nubbs" gives "Nubbs'
// turn."
std::string TurnOf(std::string_view name) {
    std::string text(name);
    text += PossessiveSuffix(name);
    text += " turn.";
    return text;
}

class English final : public Wording {
public:
    std::string Say(const Words& words) const override { return SayInEnglish(words); }
};

}  // namespace

// Names are read only for the two win phrases, Turn and CannotMove; the others ignore them.
std::string SayInEnglish(const Words& words) {
    switch (words.phrase) {
        case Phrase::Welcome:
            return std::string(kWelcomeText);
        case Phrase::GoodLuck:
            return std::string(kGoodLuckText);
        case Phrase::GameOver:
            return std::string(kGameOverText);
        case Phrase::QuitQuestion:
            return std::string(kQuitQuestion);
        case Phrase::CannotMoveMarble:
            return std::string(kCannotMoveMarble);
        case Phrase::CenterHoleQuestion:
            return std::string(kCenterHoleQuestion);
        case Phrase::PersonWins:
            // The constant brings its own leading space, so the name is joined directly.
            return words.name + std::string(kPersonWins);
        case Phrase::ComputerWins:
            return words.name + std::string(kComputerWins);
        case Phrase::PlayerCountQuestion:
            return std::string(kPlayerCountQuestion);
        case Phrase::SavedGameUnreadable:
            return std::string(kSavedGameUnreadable);
        case Phrase::Turn:
            return TurnOf(words.name);
        case Phrase::CannotMove:
            // With name "Tavin" and nextName "Nubbs": "Tavin can't move. Nubbs' turn."
            return words.name + " can't move. " + TurnOf(words.nextName);
    }
    // Reached only by a value outside the enumerators, since each has a case that returns.
    return {};
}

const Wording& EnglishWording() {
    // Built on the first call and kept until the program exits, so callers may hold the reference.
    static const English english;
    return english;
}

}  // namespace tarko
