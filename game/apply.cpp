// Inputs applied in one place: each is checked against the game as it stands, told to the
// listeners and carried out, or refused with its reason. Also the listeners and the seats'
// controllers.
#include <algorithm>

#include "game/game.h"
#include "rules/moves.h"
#include "rules/queries.h"

namespace tarko {
namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers that do not yet deduce an aggregate's arguments (clang 14).
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

bool PersonHere::TakesCenterHole(int /*marble*/) {
    return questions_.AskYesNo(wording_.Say({Phrase::CenterHoleQuestion, {}, {}}),
                               MessageIcon::Question);
}

std::optional<Refusal> Game::RefusalOf(const Input& input) const {
    return std::visit(
        Overloaded{
            [](const NewGameInput&) -> std::optional<Refusal> { return std::nullopt; },
            [this](const RollInput&) -> std::optional<Refusal> {
                // Refused while the button is disabled: a person who has rolled may not roll
                // again before picking a marble.
                if (state_.gameInProgress != 1 || !IsHuman(state_.currentSeat) ||
                    state_.rollDieEnabled == 0) {
                    return Refusal::NotNow;
                }
                return std::nullopt;
            },
            [this](const PickInput& pick) -> std::optional<Refusal> {
                if (state_.gameInProgress != 1 || state_.awaitingPick != 1) {
                    return Refusal::NotNow;
                }
                if (pick.marble < 0 || pick.marble >= kMarbleCount ||
                    pick.marble / kMarblesPerSeat != state_.currentSeat) {
                    return Refusal::NotCurrentSeat;
                }
                if (FindDestination(state_.board, pick.marble, state_.dieValue).IsEmpty()) {
                    return Refusal::CannotMove;  // the pick goes on
                }
                return std::nullopt;
            },
            // An answer is taken only while the game asks for it, through the seat's controller.
            [](const CenterHoleInput&) -> std::optional<Refusal> { return Refusal::NotNow; },
            [](const OptionsInput&) -> std::optional<Refusal> { return std::nullopt; },
            // A saved game is checked where it is read (LoadGameJson).
            [](const ResumeInput&) -> std::optional<Refusal> { return std::nullopt; },
            [](const HandOverInput& handOver) -> std::optional<Refusal> {
                if (handOver.seat < 0 || handOver.seat >= kSeatCount || handOver.skill < 0 ||
                    handOver.skill > static_cast<int>(Skill::Expert)) {
                    return Refusal::NotNow;
                }
                return std::nullopt;
            },
        },
        input);
}

bool Game::Apply(const Input& input) {
    if (const std::optional<Refusal> refusal = RefusalOf(input)) {
        Tell(&GameEvents::Refused, input, *refusal);
        return false;
    }
    if (!std::holds_alternative<OptionsInput>(input)) {
        Tell(&GameEvents::InputTaken, input);  // the options tell it with their answer
    }
    std::visit(Overloaded{
                   [this](const NewGameInput& newGame) { StartNewGame(newGame.options); },
                   [this](const RollInput&) { RollRequested(); },
                   [this](const PickInput& pick) { TakePick(pick.marble); },
                   [](const CenterHoleInput&) {},
                   [this](const OptionsInput& options) { ApplyChosenOptions(options); },
                   [this](const ResumeInput& resume) { Resume(resume.game); },
                   [this](const HandOverInput& handOver) { HandOver(handOver); },
               },
               input);
    return true;
}

void Game::HandOver(const HandOverInput& handOver) {
    const int seat = handOver.seat;
    const bool wasHuman = IsHuman(seat);
    state_.settings.isHuman[seat] = handOver.toComputer || !handOver.person ? 0 : 1;
    state_.settings.skill[seat] = handOver.skill;
    seatsFromSave_ = false;  // the next game keeps the seats as they are played now
    if (state_.gameInProgress != 1 || seat != state_.currentSeat || wasHuman == IsHuman(seat)) {
        return;
    }
    // The seat whose turn it is changes hands while it waits for its person: the computer makes
    // the roll or the pick the person did not; a person handed the seat back rolls next time.
    if (!IsHuman(seat) && state_.awaitingPick == 1) {
        state_.awaitingPick = 0;
        state_.pickHighlight = kNoMarble;
        PlayComputerTurn();
    } else if (!IsHuman(seat) && state_.rollDieEnabled == 1) {
        EnableRollDie(false);
        pacing_.StartTimer(TimerId::Turn, Waits().nextTurnMs);
    }
}

void Game::AddListener(GameEvents& events) {
    listeners_.push_back(&events);
}

void Game::RemoveListener(GameEvents& events) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &events), listeners_.end());
}

void Game::SetController(int seat, SeatController& controller) {
    controllers_[static_cast<std::size_t>(seat)] = &controller;
}

}  // namespace tarko
