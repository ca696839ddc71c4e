// The die nobody can bend: for every roll each playing machine commits to a fresh secret, and once
// every commitment is in, reveals it. The face follows from all secrets together, so no machine
// can choose or foresee it, the host included.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "net/sha256.h"

namespace tarko::net {

using MachineId = std::int32_t;  // 0 is the host, joining machines count on from 1
using Secret = Digest;

/// A fresh secret from the kernel's random source (getrandom), which blocks only until the source
/// has been seeded once after boot.
Secret FreshSecret();

/// What `machine` sends first for roll `roll`: the digest of the roll, the machine and its secret,
/// so that one machine cannot pass another's commitment off as its own.
Digest CommitmentOf(std::uint64_t roll, MachineId machine, const Secret& secret);

/// The face, 1 to 6, that the secrets of roll `roll` give, uniformly: bytes of their joint digest
/// are taken until one falls below 252 (a multiple of 6), whose remainder by 6 counts.
int FaceOf(std::uint64_t roll, const std::map<MachineId, Secret>& secrets);

/// How a commitment or a reveal was taken.
enum class RoundVerdict {
    Taken,
    NotPlaying,  // the sender plays no part in this roll
    Twice,       // it has already sent this
    TooEarly,    // a reveal before every commitment was in
    Mismatch,    // a reveal that does not match its commitment
};

/// One roll's round among `players`.
class DieRound {
public:
    DieRound(std::uint64_t roll, std::vector<MachineId> players);

    std::uint64_t roll() const { return roll_; }
    RoundVerdict Commit(MachineId machine, const Digest& commitment);
    bool AllCommitted() const { return commitments_.size() == players_.size(); }
    RoundVerdict Reveal(MachineId machine, const Secret& secret);
    /// The face once every secret is in.
    std::optional<int> Face() const;
    /// The machines the round is waiting for: those that have not committed while commitments are
    /// due, then those that have not revealed.
    std::vector<MachineId> Waiting() const;
    /// Whether the face still needs `machine`: it plays and its secret is not in.
    bool Needs(MachineId machine) const { return Plays(machine) && !secrets_.contains(machine); }

private:
    bool Plays(MachineId machine) const;

    std::uint64_t roll_;
    std::vector<MachineId> players_;
    std::map<MachineId, Digest> commitments_;
    std::map<MachineId, Secret> secrets_;
};

}  // namespace tarko::net
