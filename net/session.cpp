// One machine's part in the lockstep of a table.
#include "net/session.h"

#include <algorithm>
#include <variant>

#include "rules/moves.h"

namespace tarko::net {

namespace {

constexpr std::uint64_t kRollsAhead = 2;  // rounds of later rolls a machine may hear of early
// A machine that plays no part in the die (one that watches, or one taken as gone) does not hold
// the others back: it keeps the rounds it has not come to yet, up to this many.
constexpr std::uint64_t kFollowedRollsAhead = 4096;
constexpr std::size_t kDigestsKept = 256;  // turns the host remembers its digests for
// A machine in step is never more than a few turns ahead of the host (its die rounds wait for the
// host's): digests of turns further ahead are not kept.
constexpr std::uint64_t kEarlyTurns = 8;
// A machine whose digest differs is sent the game; what it says of the turns it may have played
// before the game reaches it is not held against it. Differing again after that is a strike;
// past kMaxStrikes it is let go, told why.
constexpr std::uint64_t kInFlightTurns = kEarlyTurns;
constexpr std::int64_t kMaxStrikes = 3;

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

Session::Session(MachineId self, const Table& table, Link& link, Game& game, SuppliedFaces& faces)
    : self_(self), table_(table), link_(link), game_(game), faces_(faces) {
    game_.AddListener(*this);
}

Session::~Session() {
    game_.RemoveListener(*this);
}

const Session::Players& Session::PlayersAt(std::uint64_t roll) const {
    auto found = players_.upper_bound(roll);
    if (found != players_.begin()) {
        --found;
    }
    return found->second;
}

void Session::ChangePlayers(std::uint64_t fromRoll, const Players& players) {
    // The host tells of machines taken in at one turn boundary one by one, in one round: the
    // second and later change the machines of a round this machine has already begun again.
    const bool sameRound =
        players_.contains(fromRoll) && players_.at(fromRoll).round == players.round;
    players_.erase(players_.lower_bound(fromRoll), players_.end());
    players_[fromRoll] = players;
    rounds_.erase(rounds_.lower_bound(fromRoll), rounds_.end());
    if (roll_ != fromRoll || roll_ == 0 || faceReady_) {
        return;
    }
    if (sameRound) {
        // The others have this machine's commitment of this round already: it keeps its secret,
        // as a fresh one would take a face nobody else has.
        DieRound& round = RoundOf(roll_);
        if (committed_) {
            round.Commit(self_, CommitmentOf(roll_, self_, secret_));
            if (revealed_) {
                round.Reveal(self_, secret_);
            }
        }
        RevealWhenDue();
        FinishRoundWhenDue();
        return;
    }
    // The round under way begins again among the machines left, every one with a fresh secret.
    // A machine that held back its reveal had seen every other secret, so it knew the face and
    // may have kept silent to have it drawn again: that wins it one redraw at most, since the
    // redraw goes on without it and it plays in no die round until it is back.
    revealed_ = false;
    roundBegan_.reset();
    CommitFresh();
    RevealWhenDue();
    FinishRoundWhenDue();
}

std::vector<MachineId> Session::Gone() const {
    const std::set<MachineId>& gone = players_.rbegin()->second.gone;
    return {gone.begin(), gone.end()};
}

DieRound& Session::RoundOf(std::uint64_t roll) {
    auto found = rounds_.find(roll);
    if (found == rounds_.end()) {
        std::vector<MachineId> playing = table_.PlayingMachines();
        const std::set<MachineId>& gone = PlayersAt(roll).gone;
        std::erase_if(playing, [&gone](MachineId machine) { return gone.contains(machine); });
        found = rounds_.emplace(roll, DieRound(roll, std::move(playing))).first;
    }
    return found->second;
}

void Session::CommitFresh() {
    DieRound& round = RoundOf(roll_);
    const std::vector<MachineId> waiting = round.Waiting();
    committed_ = false;
    if (std::find(waiting.begin(), waiting.end(), self_) != waiting.end()) {
        committed_ = true;
        secret_ = FreshSecret();
        const Commit commit{roll_, self_, CommitmentOf(roll_, self_, secret_),
                            PlayersAt(roll_).round};
        round.Commit(self_, commit.commitment);
        link_.Send(self_ == kHost ? kEveryone : kHost, commit);
    }
}

void Session::RollStarted() {
    ++roll_;
    while (!faces_.empty()) {
        faces_.NextFace();  // a face agreed for a roll that an abandoned game never made
    }
    faceReady_ = false;
    revealed_ = false;
    roundBegan_.reset();
    rounds_.erase(rounds_.begin(), rounds_.lower_bound(roll_));
    auto current = players_.upper_bound(roll_);
    if (--current != players_.begin()) {
        players_.erase(players_.begin(), current);
    }
    // The hand-overs ordered for this roll, before its face can be known anywhere.
    while (!due_.empty() && due_.begin()->first <= roll_) {
        const Input input = due_.begin()->second;
        due_.erase(due_.begin());
        ApplyDue(input);
    }
    CommitFresh();
    RevealWhenDue();
    FinishRoundWhenDue();
}

std::vector<MachineId> Session::WaitingFor() const {
    const auto found = rounds_.find(roll_);
    if (faceReady_ || found == rounds_.end()) {
        return {};
    }
    return found->second.Waiting();
}

void Session::RevealWhenDue() {
    const auto found = rounds_.find(roll_);
    if (revealed_ || faceReady_ || found == rounds_.end() || !found->second.AllCommitted()) {
        return;
    }
    revealed_ = true;
    if (found->second.Reveal(self_, secret_) == RoundVerdict::Taken) {
        link_.Send(self_ == kHost ? kEveryone : kHost,
                   Reveal{roll_, self_, secret_, PlayersAt(roll_).round});
    }
}

void Session::FinishRoundWhenDue() {
    const auto found = rounds_.find(roll_);
    if (faceReady_ || found == rounds_.end()) {
        return;
    }
    if (const std::optional<int> face = found->second.Face()) {
        faces_.Supply(*face);
        faceReady_ = true;
        ++tally_.rolls;
        rounds_.erase(found);
    }
}

void Session::TakeCommit(MachineId from, const Commit& commit) {
    const std::uint64_t ahead = self_ == kHost ? kRollsAhead : kFollowedRollsAhead;
    const bool stale = commit.roll < roll_ || (commit.roll == roll_ && faceReady_) ||
                       commit.roll > roll_ + ahead || commit.roll == 0;
    const std::uint32_t round = PlayersAt(commit.roll).round;
    const bool earlier = commit.roll < roll_ || (commit.roll == roll_ && faceReady_) ||
                         (!stale && commit.round < round);
    if (self_ == kHost && earlier && commit.machine == from) {
        RefuseTo(from, NetRefusal::StaleRound);
        return;
    }
    if (self_ == kHost && (stale || commit.machine != from || commit.round != round)) {
        RefuseTo(from, NetRefusal::NotInRound);
        return;
    }
    if (stale || commit.round != round) {
        return;  // the host passing on this machine's own commitment after the round
    }
    const RoundVerdict verdict = RoundOf(commit.roll).Commit(commit.machine, commit.commitment);
    if (self_ == kHost) {
        if (verdict != RoundVerdict::Taken) {
            RefuseTo(from, NetRefusal::NotInRound);
            return;
        }
        link_.SendToOthers(from, commit);
    }
    RevealWhenDue();
    FinishRoundWhenDue();
}

void Session::TakeReveal(MachineId from, const Reveal& reveal) {
    // Only a machine that follows hears reveals of a roll it has not come to.
    const std::uint64_t ahead = self_ == kHost ? 0 : kFollowedRollsAhead;
    const bool stale =
        reveal.roll < roll_ || (reveal.roll == roll_ && faceReady_) || reveal.roll > roll_ + ahead;
    const std::uint32_t round = PlayersAt(reveal.roll).round;
    const bool earlier = reveal.roll < roll_ || (reveal.roll == roll_ && faceReady_) ||
                         (!stale && reveal.round < round);
    if (self_ == kHost && earlier && reveal.machine == from) {
        RefuseTo(from, NetRefusal::StaleRound);
        return;
    }
    if (self_ == kHost && (stale || reveal.machine != from || reveal.round != round)) {
        RefuseTo(from, NetRefusal::NotInRound);
        return;
    }
    if (stale || reveal.round != round) {
        return;
    }
    const RoundVerdict verdict = RoundOf(reveal.roll).Reveal(reveal.machine, reveal.secret);
    if (self_ == kHost) {
        if (verdict == RoundVerdict::Mismatch) {
            RefuseTo(from, NetRefusal::RevealMismatch);
            return;
        }
        if (verdict != RoundVerdict::Taken) {
            RefuseTo(from, NetRefusal::NotInRound);
            return;
        }
        link_.SendToOthers(from, reveal);
    } else if (verdict == RoundVerdict::Mismatch) {
        ++tally_.mismatches;  // the host passed on what it should have refused
    }
    FinishRoundWhenDue();
}

std::optional<NetRefusal> Session::Give(int seat, const Input& input) {
    const bool roll = std::holds_alternative<RollInput>(input);
    if (self_ != kHost) {
        if (roll && personRolling_) {
            return std::nullopt;  // asked already
        }
        personRolling_ = personRolling_ || roll;
        link_.Send(kHost, Request{seat, input});
        return std::nullopt;
    }
    if (roll && personRolling_) {
        return NetRefusal::NotNow;
    }
    if (const std::optional<NetRefusal> refusal =
            table_.Check(kHost, seat, input, game_.state(), centerQuestionOpen_)) {
        return refusal;
    }
    if (const auto* options = std::get_if<OptionsInput>(&input)) {
        OrderOptions(*options);
        return std::nullopt;
    }
    if (OrderBeforeMove(kHost, seat, input)) {
        return std::nullopt;
    }
    lastRefusal_.reset();
    const std::uint64_t order = order_.next();
    if (!KeepCenterAnswer(input) && !game_.Apply(input)) {
        return FromGame(lastRefusal_.value_or(Refusal::NotNow));
    }
    order_.Give();
    link_.Send(kEveryone, Ordered{order, kHost, seat, input});
    return std::nullopt;
}

void Session::Order(MachineId sender, int seat, const Input& input) {
    std::optional<NetRefusal> refusal =
        table_.Check(sender, seat, input, game_.state(), centerQuestionOpen_);
    if (!refusal && personRolling_ && std::holds_alternative<RollInput>(input)) {
        refusal = NetRefusal::NotNow;  // the roll under way is not begun again
    }
    if (refusal) {
        RefuseTo(sender, *refusal);
        return;
    }
    if (OrderBeforeMove(sender, seat, input)) {
        return;
    }
    lastRefusal_.reset();
    const std::uint64_t order = order_.next();
    if (!KeepCenterAnswer(input) && !game_.Apply(input)) {
        RefuseTo(sender, FromGame(lastRefusal_.value_or(Refusal::NotNow)));
        return;
    }
    order_.Give();
    link_.Send(kEveryone, Ordered{order, sender, seat, input});
}

bool Session::OrderBeforeMove(MachineId sender, int seat, const Input& input) {
    // A pick's move may ask its person for the center hole, whose answer can come only once
    // every machine has the pick: it goes out first, then is played here.
    const auto* pick = std::get_if<PickInput>(&input);
    const GameState& state = game_.state();
    if (pick == nullptr || pick->marble < 0 || pick->marble >= kMarbleCount ||
        state.awaitingPick != 1 ||
        FindDestination(state.board, pick->marble, state.dieValue).IsEmpty()) {
        return false;
    }
    link_.Send(kEveryone, Ordered{order_.Give(), sender, seat, input});
    game_.Apply(input);
    return true;
}

void Session::CenterQuestion(int /*seat*/) {
    centerQuestionOpen_ = self_ == kHost;
    centerAnswer_.reset();
}

std::optional<bool> Session::TakeCenterAnswer() {
    const std::optional<bool> answer = centerAnswer_;
    centerAnswer_.reset();
    return answer;
}

bool Session::KeepCenterAnswer(const Input& input) {
    const auto* answer = std::get_if<CenterHoleInput>(&input);
    if (answer == nullptr) {
        return false;
    }
    // The game takes the answer from its seat's controller, which waits for it here.
    centerQuestionOpen_ = false;
    centerAnswer_ = answer->takesCenter;
    return true;
}

void Session::RefuseTo(MachineId machine, NetRefusal reason) {
    ++tally_.refusalsSent;
    link_.Send(machine, net::Refused{std::string(RefusalText(reason))});
}

void Session::CompareHash(MachineId from, const StateHash& hash) {
    if (hash.turn > turn_) {
        // Kept for a few turns ahead only, one digest per machine and turn: no machine can fill
        // the store with far turns so that a real difference goes unseen.
        if (hash.turn > turn_ + kEarlyTurns) {
            return;
        }
        auto& digests = early_[hash.turn];
        if (std::none_of(digests.begin(), digests.end(),
                         [from](const auto& entry) { return entry.first == from; })) {
            digests.emplace_back(from, hash.digest);
        }
        return;
    }
    const auto found = hostDigests_.find(hash.turn);
    if (found == hostDigests_.end() || SameDigest(found->second, hash.digest)) {
        return;
    }
    OutOfStep(from, hash.turn);
}

void Session::LetGo(MachineId machine) {
    Peer& peer = peers_[machine];
    peer.letGo = true;
    tally_.mismatches -= peer.strikes;
    tally_.mismatchesLetGo += peer.strikes;
}

void Session::OutOfStep(MachineId machine, std::uint64_t turn) {
    Peer& peer = peers_[machine];
    if (peer.letGo || (peer.strikes > 0 && turn <= peer.forgivenUntil)) {
        return;  // said before the game sent to it reached it: at most one game in flight
    }
    // One machine's differing digests are its own: counted for it, and the table's only while it
    // stays at the table.
    ++peer.strikes;
    ++tally_.mismatches;
    if (peer.strikes > kMaxStrikes) {
        LetGo(machine);
        MachineGone(machine);
        link_.Dismiss(machine, std::string(RefusalText(NetRefusal::OutOfStep)));
        return;
    }
    peer.forgivenUntil = turn_ + kInFlightTurns;
    if (const std::optional<SavedGame> game = game_.CaptureGame()) {
        link_.Send(machine,
                   Snapshot{orderAtBoundary_, turn_, rollAtBoundary_, SaveGameJson(*game)});
    }
}

void Session::Receive(MachineId from, const Message& message) {
    const bool host = self_ == kHost;
    std::visit(Overloaded{
                   [&](const Request& request) {
                       if (host) {
                           Order(from, request.seat, request.input);
                       }
                   },
                   [&](const Ordered& ordered) {
                       if (host) {
                           return;
                       }
                       if (std::holds_alternative<HandOverInput>(ordered.input) ||
                           std::holds_alternative<OptionsInput>(ordered.input)) {
                           if (!order_.Accept(ordered.order)) {
                               ++tally_.mismatches;
                           }
                           TakeAt(ordered.roll, ordered.input);
                           return;
                       }
                       if (!order_.Accept(ordered.order) ||
                           (!KeepCenterAnswer(ordered.input) && !game_.Apply(ordered.input))) {
                           ++tally_.mismatches;  // the next digest sets it right
                       }
                   },
                   [&](const Commit& commit) { TakeCommit(from, commit); },
                   [&](const Reveal& reveal) { TakeReveal(from, reveal); },
                   [&](const StateHash& hash) {
                       if (host) {
                           CompareHash(from, hash);
                       }
                   },
                   [&](const Snapshot& snapshot) {
                       if (host) {
                           return;
                       }
                       const std::optional<SavedGame> game = LoadGameJson(snapshot.savedGame);
                       if (!game) {
                           return;
                       }
                       order_.Reset(snapshot.order);
                       turn_ = snapshot.turn;
                       roll_ = snapshot.roll;
                       faceReady_ = false;
                       committed_ = false;
                       personRolling_ = false;
                       rounds_.clear();
                       while (!faces_.empty()) {
                           faces_.NextFace();
                       }
                       if (onSnapshot) {
                           onSnapshot(*game);
                       }
                   },
                   [&](const Presence& presence) {
                       if (!host) {
                           HeardOfPresence(presence);
                       }
                   },
                   [&](const Standing& standing) {
                       if (!host && onStanding) {
                           onStanding(standing);
                       }
                   },
                   [&](const net::Refused& refused) {
                       if (!host) {
                           ++tally_.refusalsHeard;
                           personRolling_ = false;  // a roll asked for is not coming
                           if (onRefused) {
                               onRefused(refused.reason);
                           }
                       }
                   },
                   [](const auto&) {},
               },
               message);
}

void Session::HeardOfPresence(const Presence& presence) {
    Players players = players_.rbegin()->second;
    players.round = presence.round;
    if (presence.gone) {
        players.gone.insert(presence.machine);
        if (presence.machine != self_) {
            departures_.Gone(presence.machine, table_.NameOf(presence.machine), now_,
                             presence.graceMs);
        }
    } else {
        players.gone.erase(presence.machine);
        departures_.Back(presence.machine);
    }
    ChangePlayers(presence.roll, players);
    if (presence.gone && onGone) {
        onGone(presence.machine);
    }
}

void Session::Tick(std::uint32_t now) {
    now_ = now;
    if (self_ != kHost) {
        return;
    }
    for (const MachineId machine : departures_.Expired(now)) {
        HandOverSeats(machine, true);
    }
    if (roll_ == 0 || faceReady_) {
        roundBegan_.reset();
        return;
    }
    if (!roundBegan_) {
        roundBegan_ = now;
        return;
    }
    if (now - *roundBegan_ < kRevealDeadlineMs) {
        return;
    }
    for (const MachineId machine : WaitingFor()) {
        // Still connected, it may have seen every other secret: it is told plainly and let go,
        // rather than left to play on out of step. The round goes on without it, so keeping a
        // reveal back would let it veto a face it saw coming; it gains nothing by it: the
        // computer plays its seats at once, on every machine, for the rest of this game, and it
        // takes no part in the die rounds until the next game, even if it comes back meanwhile.
        LetGo(machine);
        forfeited_.emplace(machine, false);
        MachineGone(machine);
        link_.Dismiss(machine, std::string(RefusalText(NetRefusal::KeptWaiting)));
        HandOverSeats(machine, true);
    }
}

bool Session::HandedOver(MachineId machine) const {
    return std::any_of(handedOver_.begin(), handedOver_.end(),
                       [&](const auto& entry) { return table_.PlayerOf(entry.first) == machine; });
}

void Session::HandOverSeats(MachineId machine, bool toComputer) {
    const GameState& state = game_.state();
    bool any = false;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!SeatPlays(seat, table_.seats().playerCount) || table_.PlayerOf(seat) != machine ||
            handedOver_.contains(seat) != !toComputer) {
            continue;
        }
        HandOverInput handOver{seat, toComputer, static_cast<int>(Skill::Classic), false};
        if (toComputer) {
            handedOver_[seat] = Brought{state.settings.isHuman[seat] == 1,
                                        static_cast<int>(state.settings.skill[seat])};
        } else {
            handOver.skill = handedOver_.at(seat).skill;
            handOver.person = handedOver_.at(seat).person;
            handedOver_.erase(seat);
        }
        // Taken by every machine as it begins a roll that none has begun yet: a machine that
        // plays in the die rounds is at most one roll ahead of the host. A seat whose person the
        // game waits for moves no further anywhere: the computer takes it at once.
        const bool waitsForPerson = toComputer && state.gameInProgress == 1 &&
                                    state.currentSeat == seat && handedOver_.at(seat).person &&
                                    (state.rollDieEnabled == 1 || state.awaitingPick == 1);
        const std::uint64_t roll = waitsForPerson ? 0 : roll_ + 2;
        link_.Send(kEveryone, Ordered{order_.Give(), kHost, seat, handOver, roll});
        TakeAt(roll, handOver);
        any = true;
    }
    if (any && onMachineHandedOver) {
        onMachineHandedOver(machine, toComputer);
    }
}

void Session::TakeAt(std::uint64_t roll, const Input& input) {
    if (roll == 0 || roll <= roll_) {
        ApplyDue(input);  // at once, or late: the next digest sets a machine right
        return;
    }
    due_.emplace(roll, input);
}

void Session::ApplyDue(const Input& input) {
    if (const auto* handOver = std::get_if<HandOverInput>(&input)) {
        ApplyHandOver(*handOver);
    } else if (const auto* options = std::get_if<OptionsInput>(&input)) {
        // The host's options change only what every machine shares: the seats' names, colours
        // and skills. Each machine keeps its own looks and stored options.
        game_.ApplyTableOptions(options->options);
    }
}

void Session::OrderOptions(const OptionsInput& options) {
    // Where the game waits for a person, every machine reaches that same point before it moves
    // on: the options are taken there. Otherwise at a roll that no machine has begun yet.
    const GameState& state = game_.state();
    const bool waitsForPerson =
        state.gameInProgress != 1 ||
        (state.settings.isHuman[state.currentSeat] == 1 && !personRolling_ &&
         (state.rollDieEnabled == 1 || state.awaitingPick == 1));
    const std::uint64_t roll = waitsForPerson ? 0 : roll_ + 2;
    link_.Send(kEveryone, Ordered{order_.Give(), kHost, kNoSeat, options, roll});
    TakeAt(roll, options);
}

void Session::ApplyHandOver(const HandOverInput& handOver) {
    if (handOver.toComputer) {
        departures_.Expire(table_.PlayerOf(handOver.seat));
    }
    if (!game_.Apply(handOver)) {
        ++tally_.mismatches;
        return;
    }
    if (onHandedOver) {
        onHandedOver(handOver.seat, handOver.toComputer);
    }
}

void Session::MachineGone(MachineId machine) {
    Players players = players_.rbegin()->second;
    const std::vector<MachineId> playing = table_.PlayingMachines();
    if (self_ != kHost || machine == kHost || players.gone.contains(machine) ||
        std::find(playing.begin(), playing.end(), machine) == playing.end()) {
        return;
    }
    // No machine but the one gone can have the face of a round that still needs its secret: that
    // round begins again. Otherwise the machines ahead may have played the roll under way
    // already, and the change begins with the next.
    const auto current = rounds_.find(roll_);
    const bool needsIt = !faceReady_ && current != rounds_.end() && current->second.Needs(machine);
    const std::uint64_t fromRoll = needsIt ? roll_ : roll_ + 1;
    ++players.round;
    players.gone.insert(machine);
    // A machine whose seats the computer plays already (gone again soon after it came back, say)
    // has no grace left.
    departures_.Gone(machine, table_.NameOf(machine), now_,
                     HandedOver(machine) || forfeited_.contains(machine)
                         ? std::optional<std::uint32_t>(0)
                         : std::nullopt);
    link_.Send(kEveryone,
               Presence{machine, true, fromRoll, players.round, departures_.LeftMs(machine, now_)});
    ChangePlayers(fromRoll, players);
    if (onGone) {
        onGone(machine);
    }
}

void Session::MachineBack(MachineId machine) {
    const auto forfeited = forfeited_.find(machine);
    if (forfeited != forfeited_.end()) {
        forfeited->second = true;  // it watches until the next game
    }
    if (self_ == kHost && players_.rbegin()->second.gone.contains(machine)) {
        departures_.Back(machine);
        comingBack_.insert(machine);
    }
}

void Session::TakeIn(MachineId machine) {
    const std::vector<MachineId> playing = table_.PlayingMachines();
    if (self_ == kHost && machine != kHost &&
        std::find(playing.begin(), playing.end(), machine) == playing.end()) {
        comingBack_.insert(machine);
    }
}

void Session::TakeBack(const SavedGame& game) {
    // At a turn boundary the roll under way has been played by every machine that follows the
    // rounds, and none can have begun the next one without this machine's commitment.
    const std::uint64_t fromRoll = roll_ + 1;
    Players players = players_.rbegin()->second;
    std::set<MachineId> returning;  // machines that play seats, as opposed to ones that watch
    for (const MachineId machine : comingBack_) {
        if (!forfeited_.contains(machine) && players.gone.erase(machine) > 0) {
            returning.insert(machine);
        }
    }
    // The die rounds begin a new round for watching machines too: a machine ahead may have
    // committed to the next roll already, and the one taken in, which heard that before its
    // snapshot, would wait for it in vain.
    ++players.round;
    for (const MachineId machine : comingBack_) {
        // It comes back knowing nothing of the table: first the machines still gone, then itself.
        for (const MachineId gone : players.gone) {
            link_.Send(machine, Presence{gone, true, fromRoll, players.round,
                                         departures_.LeftMs(gone, now_)});
        }
    }
    for (const MachineId machine : comingBack_) {
        // One that kept a reveal back watches: every machine hears of the new round all the same.
        const bool forfeited = forfeited_.contains(machine);
        link_.Send(kEveryone, Presence{machine, forfeited, fromRoll, players.round});
    }
    const std::string savedGame = SaveGameJson(game);
    for (const MachineId machine : comingBack_) {
        if (onTakingBack) {
            onTakingBack(machine);
        }
        link_.Send(machine, Snapshot{order_.next(), turn_, roll_, savedGame});
    }
    comingBack_.clear();
    ChangePlayers(fromRoll, players);
    // Ordered after the snapshot, so that the machines back take them too.
    for (const MachineId machine : returning) {
        HandOverSeats(machine, false);
    }
}

void Session::InputTaken(const Input& input) {
    if (std::holds_alternative<RollInput>(input)) {
        personRolling_ = true;
    } else if (std::holds_alternative<NewGameInput>(input) ||
               std::holds_alternative<ResumeInput>(input)) {
        personRolling_ = false;  // a roll under way is abandoned with its game
        // A machine that kept a reveal back plays again from the next game: back already, it is
        // taken in at the next turn boundary, its seats handed back; away, as any machine gone.
        // (Ordered once the new game's own input has gone out.)
        if (self_ == kHost) {
            for (const auto& [machine, back] : forfeited_) {
                if (back) {
                    comingBack_.insert(machine);
                }
            }
            forfeited_.clear();
        }
    }
}

void Session::Rolled(int /*seat*/, int /*dieValue*/) {
    personRolling_ = false;
}

void Session::Refused(const Input& /*input*/, Refusal reason) {
    lastRefusal_ = reason;
}

void Session::TurnBoundary(const SavedGame& game) {
    ++turn_;
    ++tally_.turns;
    orderAtBoundary_ = order_.next();
    rollAtBoundary_ = roll_;
    const Digest digest = StateDigest(game);
    if (self_ != kHost) {
        link_.Send(kHost, StateHash{turn_, digest});
        return;
    }
    // An input ordered for a later roll but not yet taken here would be missing from the snapshot.
    if (!comingBack_.empty() && due_.empty()) {
        TakeBack(game);
    }
    hostDigests_[turn_] = digest;
    while (hostDigests_.size() > kDigestsKept) {
        hostDigests_.erase(hostDigests_.begin());
    }
    const auto early = early_.find(turn_);
    if (early != early_.end()) {
        const auto waiting = early->second;
        early_.erase(early);
        for (const auto& [machine, theirs] : waiting) {
            CompareHash(machine, StateHash{turn_, theirs});
        }
    }
    early_.erase(early_.begin(), early_.lower_bound(turn_));
}

}  // namespace tarko::net
