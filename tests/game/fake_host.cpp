/*
 * Stands in for the window, clock, dice and speakers of a game under test. The game calls in
 * through its roles, and these calls are logged with the virtual time; RunFor goes the other way
 * and calls the game's OnTimer for timers that fall due. Those callbacks may start timers, play
 * sounds or open a box, which can run time again from inside. Attach must come before anything
 * that reads the game's state or fires a timer.
 */
#include "fake_host.h"

#include <algorithm>
#include <cstdlib>

#include "game/die_generator.h"

namespace tarko::testing {

namespace {

/// The smallest seed whose first roll shows `value`.
std::uint32_t SeedFor(int value) {
    // Built once, on first use, by trying seeds upwards until all six faces are found. Seed 0
    // rolls a 1 and seed 1 a 3, so those entries are 0 and 1. Entry 0 belongs to no face.
    static const std::array<std::uint32_t, 7> seeds = [] {
        std::array<std::uint32_t, 7> found{};
        std::array<bool, 7> known{};
        int missing = 6;
        for (std::uint32_t seed = 0; missing > 0; ++seed) {
            const int die = RollDie(seed);
            if (die >= 1 && die <= 6 && !known[die]) {
                known[die] = true;
                found[die] = seed;
                --missing;
            }
        }
        return found;
    }();
    // A value above 6 or below 0 throws std::out_of_range.
    return seeds.at(value);
}

}  // namespace

// These match the clip lengths the sound asset test expects, so a clip of another length means
// changing both.
std::uint32_t ClipMs(Sound sound) {
    switch (sound) {
        case Sound::Step:
            return 196;
        case Sound::Roll:
            return 452;
        case Sound::Knock:
            return 343;
    }
    return 0;
}

void FakeHost::RunFor(std::uint32_t ms) {
    // The end is fixed on entry, but the timers are scanned afresh each round, so one started by a
    // callback still fires in this run if it falls due by then.
    const std::uint32_t end = now + ms;
    while (true) {
        int due = -1;
        for (int i = 0; i < static_cast<int>(timers_.size()); ++i) {
            const Timer& timer = timers_[i];
            if (!timer.pending || timer.deadline > end) {
                continue;
            }
            // The earliest deadline wins; on a tie, the timer started first.
            if (due < 0 || timer.deadline < timers_[due].deadline ||
                (timer.deadline == timers_[due].deadline && timer.order < timers_[due].order)) {
                due = i;
            }
        }
        if (due < 0) {
            break;
        }
        // A synchronous sound or a wait may have carried the clock past this deadline. A timer due
        // at 1200 then fires at 1452, say, and time never runs backwards.
        now = std::max(now, timers_[due].deadline);
        // The window's one-shot timer is spent when it fires; the game stops it again anyway.
        timers_[due].pending = false;
        // Slots count from 0 and timer ids from 1. The slot is already cleared, so a callback that
        // restarts its own timer keeps the new start.
        game_->OnTimer(due + 1);
    }
    now = std::max(now, end);
}

void FakeHost::QueueDice(std::initializer_list<int> values) {
    dice_.insert(dice_.end(), values.begin(), values.end());
}

std::vector<Record> FakeHost::Calls(Call call) const {
    std::vector<Record> found;
    std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                 [call](const Record& record) { return record.call == call; });
    return found;
}

std::vector<std::string> FakeHost::StatusTexts() const {
    std::vector<std::string> texts;
    for (const Record& record : Calls(Call::ShowStatusText)) {
        texts.push_back(record.text);
    }
    return texts;
}

std::vector<std::string> FakeHost::BoxTexts() const {
    std::vector<std::string> texts;
    for (const Record& record : log) {
        if (record.call == Call::AskYesNo || record.call == Call::ShowMessage) {
            texts.push_back(record.text);
        }
    }
    return texts;
}

void FakeHost::Add(Call call, int value, int extra, Rect rect, Rect previous, std::string text) {
    log.push_back({call, now, value, extra, rect, previous, std::move(text)});
}

// Starting a running timer replaces its deadline and moves it behind others due at the same
// moment.
void FakeHost::StartTimer(TimerId id, int milliseconds) {
    timers_[Index(id)] = {true, now + static_cast<std::uint32_t>(milliseconds), ++order_};
    Add(Call::StartTimer, static_cast<int>(id), milliseconds);
}

void FakeHost::StopTimer(TimerId id) {
    // Only the flag is cleared; DeadlineOf still gives the old deadline.
    timers_[Index(id)].pending = false;
    Add(Call::StopTimer, static_cast<int>(id));
}

// No timer fires during a wait: those falling due are delivered late, by the next RunFor. A
// deadline already past leaves the clock alone.
void FakeHost::WaitUntil(std::uint32_t deadline) {
    Add(Call::Wait, static_cast<int>(deadline));
    now = std::max(now, deadline);
}

int FakeHost::NextFace() {
    if (dice_.empty()) {
        return RollDie(nextSeed_++);
    }
    const int value = dice_.front();
    dice_.pop_front();
    // Even a queued value goes through the real RollDie, by way of a seed known to give it.
    return RollDie(SeedFor(value));
}

bool FakeHost::AskYesNo(const std::string& text, MessageIcon icon) {
    Add(Call::AskYesNo, static_cast<int>(icon), 0, {}, {}, text);
    BoxAnswer answer;
    // The answer leaves the queue before time runs, so a box opened by a timer meanwhile takes the
    // next one.
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    // The box's own message loop still delivers the window's timers.
    RunFor(answer.runMs);
    return answer.yes;
}

void FakeHost::Refused(const Input& input, Refusal reason) {
    // Other refusals leave no trace in the log.
    if (std::holds_alternative<PickInput>(input) && reason == Refusal::CannotMove) {
        Add(Call::ShowMessage, static_cast<int>(MessageIcon::Warning), 0, {}, {},
            std::string(kCannotMoveMarble));
    }
}

void FakeHost::PlaySound(Sound sound, bool synchronous) {
    // Logged before the clock moves, so the record holds the time the sound starts.
    Add(Call::PlaySound, static_cast<int>(sound), synchronous ? 1 : 0);
    if (synchronous) {
        now += ClipMs(sound);
    }
}

void FakeHost::RepaintAll() {
    Add(Call::RepaintAll);
}

void FakeHost::RepaintRollDie() {
    const GameState& state = game_->state();
    Add(Call::RepaintRollDie, state.dieShown == 1 ? state.dieValue : 0);
}

void FakeHost::EnableRollDie(bool enabled) {
    Add(Call::EnableRollDie, enabled ? 1 : 0);
}

void FakeHost::ChangeBoardLook() {
    Add(Call::ChangeBoardLook);
}

void FakeHost::ShowStatusText(const std::string& text) {
    Add(Call::ShowStatusText, 0, 0, {}, {}, text);
}

void FakeHost::RedrawMarbleArea(int m, const Rect& previous) {
    Add(Call::RedrawMarbleArea, m, 0, game_->state().board.marbles[m].hole, previous);
}

void FakeHost::DrawMarble(const Rect& hole, int colour) {
    Add(Call::DrawMarble, colour, 0, hole);
}

void FakeHost::RestoreHole(const Rect& hole) {
    Add(Call::RestoreHole, 0, 0, hole);
}

void FakeHost::MoveWindow(std::int32_t left, std::int32_t top) {
    // The size is kept: the default window of 640 by 480 moved to (0, 0) becomes {0, 0, 640, 480}.
    const std::int32_t width = window.right - window.left;
    const std::int32_t height = window.bottom - window.top;
    window = {left, top, left + width, top + height};
    Add(Call::MoveWindow, 0, 0, window);
}

}  // namespace tarko::testing
