// The marbles in words, for the screen reader's view of the board.
#include "game/marble_places.h"

#include <array>
#include <optional>

#include "rules/moves.h"

namespace tarko {

namespace {

// Puts a marble's place, an offered move or a finished move into one sentence, reading the game
// state without changing it. Each of the three Describe functions has two paths: without a
// PlaceWords it joins English text, with one it asks for whole phrases and passes the parts in.
// Both paths sort hole numbers the same way and share OpponentOn, FromReaderDistance and
// HolesFromHome, so a change to the wording rules has to be made in both. Captures are looked up
// on the board as it stands at the call.
constexpr std::array<std::string_view, 6> kColourNames{"red",    "blue",   "green",
                                                       "yellow", "purple", "black"};
// Indexed by seat, in the same order as Piece::WithRing to Piece::WithCross, which WordedNumber
// reaches by adding the seat.
constexpr std::array<std::string_view, kSeatCount> kMarkNames{"a ring", "a square", "a triangle",
                                                              "a cross"};
// Both ends count. FromReaderDistance uses this as the modulus of the round track and as its mark
// for "none found".
constexpr int kTrackLength = kLastTrackHole - kFirstTrackHole + 1;

bool IsTrackHole(int n) {
    return n >= kFirstTrackHole && n <= kLastTrackHole;
}

std::string Holes(int count) {
    return std::to_string(count) + (count == 1 ? " hole" : " holes");
}

/// "<name>, <colour> marble <1..4>" or, as the owner of something, "<name>'s <colour> marble".
std::string MarbleWords(const GameState& state, int m, bool possessive) {
    const Marble& marble = state.board.marbles[static_cast<std::size_t>(m)];
    std::string text = state.settings.playerName[marble.seat];
    text += possessive ? "'s " : ", ";
    text += ColourName(marble.colour);
    text += " marble ";
    // Marbles are numbered in blocks, one block per seat, so the remainder is the place within the
    // seat. With four to a seat, marble 6 is the third of seat 1.
    text += std::to_string(m % kMarblesPerSeat + 1);
    if (state.settings.marks == 1) {
        text += " with ";
        text += MarkName(marble.seat);
    }
    return text;
}

/// Where a marble of `seat` on hole n ends a move: "the track, <n> holes from home", "the center
/// hole" or "home, to hole <k> of 4".
std::string Destination(int seat, int n) {
    // The center hole is tested before the home range, so it is never counted as a home hole
    // whichever side of that range its number lies on.
    if (n == kCenterHole) {
        return "to the center hole";
    }
    if (n >= kFirstHomeHole) {
        // Each seat has its own home row, so the place counts from that seat's first home hole,
        // which reads as hole 1.
        return "home, to hole " + std::to_string(n - LandmarksOf(seat).firstHomeHole + 1) + " of " +
               std::to_string(kMarblesPerSeat);
    }
    return "to the track, " + Holes(HolesFromHome(seat, n)) + " from home";
}

/// The marble of another seat than m's that stands on hole n, or kNoMarble.
int OpponentOn(const GameState& state, int m, int n) {
    const Board& board = state.board;
    // n is about to index the layout, so a number off the board must leave here; it counts as no
    // opponent.
    if (n < 0 || n >= kHoleCount) {
        return kNoMarble;
    }
    for (int v = 0; v < kMarbleCount; ++v) {
        // A marble of m's own seat is no capture, and neither is one that is not in play.
        if (board.marbles[v].seat != board.marbles[m].seat && board.marbles[v].inPlay == 1 &&
            board.marbles[v].hole == board.layout.holes[n]) {
            return v;
        }
    }
    return kNoMarble;
}

// Brings its own leading comma and is empty without a victim, so callers append it
// unconditionally.
std::string Captures(const GameState& state, int m, int n) {
    const int victim = OpponentOn(state, m, n);
    return victim == kNoMarble ? std::string() : ", captures " + MarbleWords(state, victim, true);
}

/// The seat a board is read for: the seat whose turn it is when a person plays it, else the
/// first person's seat that plays; -1 when no person plays.
int ReaderSeat(const GameState& state) {
    // The seat's first marble stands for the whole seat in telling whether it plays.
    const auto plays = [&](int seat) {
        return state.settings.isHuman[seat] == 1 &&
               state.board.marbles[seat * kMarblesPerSeat].inPlay == 1;
    };
    // The range is checked first because plays uses the seat as an index.
    if (state.currentSeat >= 0 && state.currentSeat < kSeatCount && plays(state.currentSeat)) {
        return state.currentSeat;
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (plays(seat)) {
            return seat;
        }
    }
    return -1;
}

// The direction is that of the described marble as seen from the reader's: ahead means the
// reader's marble would reach it by moving forward.
struct Distance {
    int holes;
    bool ahead;
};

/// How far track hole n stands from the reader's nearest marble on the track, counted along the
/// track in the direction of play; none when the reader has none there.
std::optional<Distance> FromReaderDistance(const GameState& state, int seat, int n) {
    const int reader = ReaderSeat(state);
    // The reader's own marbles get no distance, and neither does any marble when no person plays.
    if (reader < 0 || reader == seat) {
        return std::nullopt;
    }
    int nearest = kTrackLength;
    bool ahead = true;
    for (int v = reader * kMarblesPerSeat; v < (reader + 1) * kMarblesPerSeat; ++v) {
        const int own = HoleNumberOf(state.board.layout, state.board.marbles[v].hole);
        if (!IsTrackHole(own)) {
            continue;
        }
        // Adding the track length keeps the remainder from going negative where the track closes
        // on itself. If the track had 40 holes, an own marble on 38 and n on 3 would give (3 - 38
        // + 40) % 40 = 5 forward and 35 backward.
        const int forward = (n - own + kTrackLength) % kTrackLength;
        const int backward = kTrackLength - forward;
        // Forward is tested first and both tests are strict, so at equal distances ahead wins, and
        // between two own marbles the earlier one stays.
        if (forward < nearest) {
            nearest = forward;
            ahead = true;
        }
        if (backward < nearest) {
            nearest = backward;
            ahead = false;
        }
    }
    // Forward is always less than the track length, so a single own marble on the track would have
    // lowered nearest. Unchanged, it means the reader has none there.
    if (nearest == kTrackLength) {
        return std::nullopt;
    }
    return Distance{nearest, ahead};
}

/// Where track hole n stands from the reader's nearest marble, in words; empty when nowhere.
std::string FromReader(const GameState& state, int seat, int n) {
    // Returns text with its own leading comma, or nothing, so that DescribeMarble can append it
    // without a test.
    const std::optional<Distance> distance = FromReaderDistance(state, seat, n);
    if (!distance) {
        return {};
    }
    return ", " + Holes(distance->holes) + (distance->ahead ? " ahead of" : " behind") +
           " your nearest marble";
}

}  // namespace

std::string_view MarkName(int seat) {
    // An unknown seat gives an empty view. The views returned here and by ColourName point at
    // constant text, so callers may keep them.
    if (seat < 0 || seat >= kSeatCount) {
        return {};
    }
    return kMarkNames[static_cast<std::size_t>(seat)];
}

std::string_view ColourName(int colour) {
    // A colour outside the table still gets a word, so the sentence stays whole.
    if (colour < 0 || colour >= static_cast<int>(kColourNames.size())) {
        return "grey";
    }
    return kColourNames[static_cast<std::size_t>(colour)];
}

// Walks the seat's path with StepFrom, one hole at a time, and counts the steps up to its first
// home hole; a marble whose next step enters that hole gives 1. The callback answers false for
// every hole, so no marble on the way changes the count.
int HolesFromHome(int seat, int n) {
    const SeatLandmarks& marks = LandmarksOf(seat);
    if (n >= kFirstHomeHole) {
        return 0;
    }
    int steps = 0;
    const auto nobody = [](int) { return false; };
    // Besides arrival, the walk ends when the path runs out at kNoHole or after kHoleCount + 1
    // steps, so it cannot loop forever on a path that misses the home row.
    while (n != marks.firstHomeHole && n != kNoHole && steps <= kHoleCount) {
        n = StepFrom(marks, n, nobody);
        ++steps;
    }
    return steps;
}

namespace {

// The same descriptions in another language, piece by piece.

// Marble m's number 1..4, with its seat's mark when marks are on.
std::string WordedNumber(const PlaceWords& words, const GameState& state, int m) {
    const Marble& marble = state.board.marbles[static_cast<std::size_t>(m)];
    std::string number = std::to_string(m % kMarblesPerSeat + 1);
    if (state.settings.marks != 1) {
        return number;
    }
    // Relies on the four mark pieces standing together in seat order in the enum: seat 2 gives
    // WithTriangle. Putting a piece between them would give seats the wrong mark.
    const auto mark = static_cast<Piece>(static_cast<int>(Piece::WithRing) + marble.seat);
    // Number and mark become one string, so the calling phrases keep a single place for the marble
    // whether marks are on or off.
    return words.Say(Piece::Marked, {number, words.Say(mark, {})});
}

std::string Worded(const PlaceWords& words, const GameState& state, int m, bool possessive) {
    const Marble& marble = state.board.marbles[static_cast<std::size_t>(m)];
    return words.Say(possessive ? Piece::MarbleOwned : Piece::MarbleOf,
                     {state.settings.playerName[marble.seat], words.Colour(marble.colour),
                      WordedNumber(words, state, m)});
}

// Follows the same order of tests as Destination.
std::string WordedDestination(const PlaceWords& words, int seat, int n) {
    if (n == kCenterHole) {
        return words.Say(Piece::ToCenter, {});
    }
    if (n >= kFirstHomeHole) {
        return words.Say(Piece::ToHome, {std::to_string(n - LandmarksOf(seat).firstHomeHole + 1),
                                         std::to_string(kMarblesPerSeat)});
    }
    // The distance goes in as the count, which fills %n, and not as a text part.
    return words.Say(Piece::ToTrack, {}, HolesFromHome(seat, n));
}

// As with Captures, the separator is part of the result and an empty string means no victim.
std::string WordedCaptures(const PlaceWords& words, const GameState& state, int m, int n) {
    const int victim = OpponentOn(state, m, n);
    return victim == kNoMarble
               ? std::string()
               : words.Say(Piece::Separator, {}) +
                     words.Say(Piece::Captures, {Worded(words, state, victim, true)});
}

std::string WordedMarble(const PlaceWords& words, const GameState& state, int m) {
    const Marble& marble = state.board.marbles[static_cast<std::size_t>(m)];
    const int n = HoleNumberOf(state.board.layout, marble.hole);
    const std::string separator = words.Say(Piece::Separator, {});
    std::string text = Worded(words, state, m, false) + separator;
    // The tests run from start area to center to home, and what is left is the track. Only a track
    // marble goes on to the distances below.
    if (n < kStartHoleCount) {
        return text + words.Say(Piece::Waiting, {});
    }
    if (n == kCenterHole) {
        return text + words.Say(Piece::InCenter, {});
    }
    if (n >= kFirstHomeHole) {
        const int place = n - LandmarksOf(marble.seat).firstHomeHole + 1;
        return text +
               words.Say(Piece::HomeAt, {std::to_string(place), std::to_string(kMarblesPerSeat)});
    }
    text += words.Say(Piece::OnTrack, {}, HolesFromHome(marble.seat, n));
    // Tested separately because the reader's own marbles have no such distance; the separator is
    // added only when a phrase follows it.
    if (const std::optional<Distance> distance = FromReaderDistance(state, marble.seat, n)) {
        text += separator +
                words.Say(distance->ahead ? Piece::Ahead : Piece::Behind, {}, distance->holes);
    }
    return text;
}

}  // namespace

std::string DescribeMarble(const GameState& state, int m, const PlaceWords* words) {
    // The translated path returns here, so everything below is English only. DescribeOffer and
    // DescribeMove split the same way.
    if (words != nullptr) {
        return WordedMarble(*words, state, m);
    }
    const Marble& marble = state.board.marbles[static_cast<std::size_t>(m)];
    const int n = HoleNumberOf(state.board.layout, marble.hole);
    std::string text = MarbleWords(state, m, false);
    text += ", ";
    if (n < kStartHoleCount) {
        text += "waiting in the start area";
    } else if (n == kCenterHole) {
        text += "in the center hole";
    } else if (n >= kFirstHomeHole) {
        // Where in the home row, so that a move inside it is heard as a change of place.
        const int place = n - LandmarksOf(marble.seat).firstHomeHole + 1;
        text += "home, hole " + std::to_string(place) + " of " + std::to_string(kMarblesPerSeat);
    } else {
        text += "on the track, " + Holes(HolesFromHome(marble.seat, n)) + " from home";
        text += FromReader(state, marble.seat, n);
    }
    return text;
}

std::string DescribeOffer(const GameState& state, int m, int toHole, const PlaceWords* words) {
    const Board& board = state.board;
    const int seat = board.marbles[static_cast<std::size_t>(m)].seat;
    if (words != nullptr) {
        const auto moves = [&](int to) {
            return words->Say(Piece::Moves, {WordedDestination(*words, seat, to)});
        };
        if (OffersCenter(board, m, state.dieValue)) {
            // With an own marble past the gate, toHole is left out and both the destination and
            // the capture are taken from the center hole.
            if (SeatHasMarbleOn(board, seat, board.layout.holes[LandmarksOf(seat).pastGate])) {
                return moves(kCenterHole) + WordedCaptures(*words, state, m, kCenterHole);
            }
            // Both endings are named here, but the capture is looked up only on toHole. An
            // opponent in the center hole is not mentioned.
            return moves(toHole) + words->Say(Piece::Separator, {}) +
                   words->Say(Piece::OrToCenter, {}) + WordedCaptures(*words, state, m, toHole);
        }
        return moves(toHole) + WordedCaptures(*words, state, m, toHole);
    }
    if (OffersCenter(board, m, state.dieValue)) {
        // With an own marble past the gate, the last step can only go into the center hole.
        if (SeatHasMarbleOn(board, seat, board.layout.holes[LandmarksOf(seat).pastGate])) {
            return "moves " + Destination(seat, kCenterHole) + Captures(state, m, kCenterHole);
        }
        // Reads, for example, "moves to the track, 5 holes from home, or to the center hole,
        // captures Ann's red marble 2".
        return "moves " + Destination(seat, toHole) + ", or to the center hole" +
               Captures(state, m, toHole);
    }
    return "moves " + Destination(seat, toHole) + Captures(state, m, toHole);
}

std::string DescribeMove(const GameState& state, int m, int fromHole, int toHole,
                         const PlaceWords* words) {
    const Marble& marble = state.board.marbles[static_cast<std::size_t>(m)];
    if (words != nullptr) {
        // The order fixes the meaning of %1 to %4 in both phrases below: name, colour, number,
        // destination. The named list keeps its strings alive until the end of this block, so
        // either call can use it.
        const std::initializer_list<std::string> parts{
            state.settings.playerName[marble.seat], words->Colour(marble.colour),
            WordedNumber(*words, state, m), WordedDestination(*words, marble.seat, toHole)};
        // A marble leaving the start area is told without a count. Otherwise the count is the die
        // value in the state, which must therefore still be that of the move being told.
        const std::string move = fromHole < kStartHoleCount
                                     ? words->Say(Piece::MovesOut, parts)
                                     : words->Say(Piece::MovesBy, parts, state.dieValue);
        return move + WordedCaptures(*words, state, m, toHole);
    }
    std::string text = state.settings.playerName[marble.seat] + " moves ";
    text += ColourName(marble.colour);
    text += " marble " + std::to_string(m % kMarblesPerSeat + 1) + " ";
    if (state.settings.marks == 1) {
        // The view is copied into a string because a string_view cannot be joined to literals with
        // +.
        text += "with " + std::string(MarkName(marble.seat)) + " ";
    }
    text +=
        fromHole < kStartHoleCount ? std::string("out of the start area") : Holes(state.dieValue);
    text += " " + Destination(marble.seat, toHole);
    // Gives, for example, "Ann moves red marble 2 5 holes to the track, 12 holes from home", with
    // the capture last if there is one.
    return text + Captures(state, m, toHole);
}

}  // namespace tarko
