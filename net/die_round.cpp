// The commit-and-reveal round of one roll.
#include "net/die_round.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace tarko::net {

namespace {

// Writes the lowest `bytes` bytes of the value, highest first, so the digest is the same whatever
// the machine's byte order: 258 in 4 bytes goes in as 0, 0, 1, 2.
void AddNumber(Sha256& hasher, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        const auto byte = static_cast<std::uint8_t>(value >> (8 * i));
        hasher.Add(&byte, 1);
    }
}

}  // namespace

Secret FreshSecret() {
    Secret secret{};
    std::size_t filled = 0;
    while (filled < secret.size()) {
        // getrandom may return fewer bytes than asked for, so each pass fills only what is left.
        const ssize_t got = getrandom(secret.data() + filled, secret.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("no random source");
        }
        filled += static_cast<std::size_t>(got);
    }
    return secret;
}

Digest CommitmentOf(std::uint64_t roll, MachineId machine, const Secret& secret) {
    Sha256 hasher;
    hasher.Add("tarko commit");
    AddNumber(hasher, roll, 8);
    AddNumber(hasher, static_cast<std::uint32_t>(machine), 4);
    hasher.Add(secret.data(), secret.size());
    return hasher.Finish();
}

int FaceOf(std::uint64_t roll, const std::map<MachineId, Secret>& secrets) {
    Sha256 hasher;
    hasher.Add("tarko face");
    AddNumber(hasher, roll, 8);
    // The map runs in ascending machine order, so the face does not depend on the order in which
    // the reveals arrived.
    for (const auto& [machine, secret] : secrets) {
        AddNumber(hasher, static_cast<std::uint32_t>(machine), 4);
        hasher.Add(secret.data(), secret.size());
    }
    Digest pool = hasher.Finish();
    constexpr int kFair = 252;  // the largest multiple of 6 a byte holds
    for (;;) {
        for (const std::uint8_t byte : pool) {
            // 256 is 42 times 6 plus 4, so keeping 252 to 255 would favour faces 1 to 4. A byte of
            // 200 leaves 2 and gives face 3.
            if (byte < kFair) {
                return byte % 6 + 1;
            }
        }
        // All 32 bytes were 252 or more: draw again from the digest of the digest.
        Sha256 again;
        again.Add(pool.data(), pool.size());
        pool = again.Finish();
    }
}

DieRound::DieRound(std::uint64_t roll, std::vector<MachineId> players)
    : roll_(roll), players_(std::move(players)) {
    // Plays searches by halves and needs this order. Duplicates must go because the maps hold a
    // machine once: with 0, 1, 1 the round would wait for a third commitment forever.
    std::sort(players_.begin(), players_.end());
    players_.erase(std::unique(players_.begin(), players_.end()), players_.end());
}

bool DieRound::Plays(MachineId machine) const {
    return std::binary_search(players_.begin(), players_.end(), machine);
}

RoundVerdict DieRound::Commit(MachineId machine, const Digest& commitment) {
    if (!Plays(machine)) {
        return RoundVerdict::NotPlaying;
    }
    // emplace keeps the first commitment, so a later one cannot replace it.
    if (!commitments_.emplace(machine, commitment).second) {
        return RoundVerdict::Twice;
    }
    return RoundVerdict::Taken;
}

RoundVerdict DieRound::Reveal(MachineId machine, const Secret& secret) {
    if (!Plays(machine)) {
        return RoundVerdict::NotPlaying;
    }
    if (!AllCommitted()) {
        return RoundVerdict::TooEarly;
    }
    if (secrets_.contains(machine)) {
        return RoundVerdict::Twice;
    }
    // at() finds an entry here, since the sender plays and every player has committed. A mismatch
    // stores nothing, so the machine may still reveal the right secret.
    if (!SameDigest(CommitmentOf(roll_, machine, secret), commitments_.at(machine))) {
        return RoundVerdict::Mismatch;
    }
    secrets_.emplace(machine, secret);
    return RoundVerdict::Taken;
}

std::optional<int> DieRound::Face() const {
    // Only players' matching secrets are stored, so equal sizes mean none is missing.
    if (secrets_.size() != players_.size()) {
        return std::nullopt;
    }
    return FaceOf(roll_, secrets_);
}

std::vector<MachineId> DieRound::Waiting() const {
    std::vector<MachineId> waiting;
    const bool committing = !AllCommitted();
    for (const MachineId machine : players_) {
        if (committing ? !commitments_.contains(machine) : !secrets_.contains(machine)) {
            waiting.push_back(machine);
        }
    }
    return waiting;
}

}  // namespace tarko::net
