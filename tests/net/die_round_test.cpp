// The die round: commitments bind, reveals are checked, and the faces are uniform whatever one
// machine does with its own secrets.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "net/die_round.h"

namespace tarko::net {
namespace {

/// A secret that follows from a number: repeatable rounds without the random source.
Secret SecretOf(std::uint64_t n) {
    return Sha256Of("secret " + std::to_string(n));
}

/// Chi-square of face counts against a uniform die; 20.52 is its 0.1 % point at five degrees.
double ChiSquare(const std::array<int, 6>& counts, int rolls) {
    const double expected = rolls / 6.0;
    double sum = 0;
    for (const int count : counts) {
        sum += (count - expected) * (count - expected) / expected;
    }
    return sum;
}
constexpr double kChiSquareLimit = 20.52;

/// Plays `rolls` whole rounds among four machines; `secretOf(machine, roll)` gives each secret.
template <typename SecretRule>
std::array<int, 6> PlayRounds(int rolls, SecretRule secretOf) {
    std::array<int, 6> counts{};
    const std::vector<MachineId> machines{0, 1, 2, 3};
    for (int roll = 0; roll < rolls; ++roll) {
        DieRound round(roll, machines);
        std::map<MachineId, Secret> secrets;
        for (const MachineId machine : machines) {
            secrets[machine] = secretOf(machine, roll);
            EXPECT_EQ(round.Commit(machine, CommitmentOf(roll, machine, secrets[machine])),
                      RoundVerdict::Taken);
        }
        for (const MachineId machine : machines) {
            EXPECT_EQ(round.Reveal(machine, secrets[machine]), RoundVerdict::Taken);
        }
        const std::optional<int> face = round.Face();
        EXPECT_TRUE(face.has_value());
        if (face) {
            ++counts[*face - 1];
        }
    }
    return counts;
}

TEST(DieRoundTest, SixtyThousandRollsAreUniform) {
    constexpr int kRolls = 60000;
    const std::array<int, 6> counts = PlayRounds(kRolls, [](MachineId machine, int roll) {
        return SecretOf(static_cast<std::uint64_t>(roll) * 4 + machine);
    });
    EXPECT_LT(ChiSquare(counts, kRolls), kChiSquareLimit);
}

TEST(DieRoundTest, AMachineThatControlsItsSecretsCannotShiftTheFaces) {
    // Machine 3 sends the same secret every time, or one chosen so that, alone with the zero
    // secret, it would give a 6: with the others' fresh secrets the faces stay uniform.
    constexpr int kRolls = 30000;
    const Secret fixed{};
    Secret chosen = SecretOf(0);
    for (std::uint64_t n = 0; FaceOf(0, {{3, chosen}}) != 6; ++n) {
        chosen = SecretOf(n);
    }
    for (const Secret& own : {fixed, chosen}) {
        const std::array<int, 6> counts = PlayRounds(kRolls, [&](MachineId machine, int roll) {
            return machine == 3 ? own : SecretOf(static_cast<std::uint64_t>(roll) * 4 + machine);
        });
        EXPECT_LT(ChiSquare(counts, kRolls), kChiSquareLimit);
    }
}

TEST(DieRoundTest, RefusesWhatDoesNotFollowTheRound) {
    DieRound round(7, {0, 2});
    const Secret host = SecretOf(1);
    const Secret guest = SecretOf(2);
    EXPECT_EQ(round.Commit(1, CommitmentOf(7, 1, host)), RoundVerdict::NotPlaying);
    EXPECT_EQ(round.Commit(0, CommitmentOf(7, 0, host)), RoundVerdict::Taken);
    EXPECT_EQ(round.Reveal(0, host), RoundVerdict::TooEarly);
    EXPECT_EQ(round.Waiting(), std::vector<MachineId>{2});
    // A machine that has committed is no longer waited for, yet the face still needs it.
    EXPECT_TRUE(round.Needs(0));
    EXPECT_FALSE(round.Needs(1));
    // Machine 2 passes the host's commitment off as its own: it cannot reveal to match it.
    EXPECT_EQ(round.Commit(2, CommitmentOf(7, 0, host)), RoundVerdict::Taken);
    EXPECT_EQ(round.Commit(2, CommitmentOf(7, 2, guest)), RoundVerdict::Twice);
    EXPECT_EQ(round.Reveal(0, host), RoundVerdict::Taken);
    EXPECT_EQ(round.Reveal(0, host), RoundVerdict::Twice);
    EXPECT_FALSE(round.Needs(0));
    EXPECT_EQ(round.Reveal(2, host), RoundVerdict::Mismatch);
    EXPECT_EQ(round.Reveal(2, guest), RoundVerdict::Mismatch);
    EXPECT_EQ(round.Waiting(), std::vector<MachineId>{2});
    EXPECT_TRUE(round.Needs(2));
    EXPECT_FALSE(round.Face().has_value());
}

TEST(DieRoundTest, TheFaceDependsOnEverySecretAndTheRoll) {
    const std::map<MachineId, Secret> secrets{{0, SecretOf(1)}, {1, SecretOf(2)}};
    const int face = FaceOf(3, secrets);
    EXPECT_EQ(FaceOf(3, secrets), face);
    // Over many changes of one secret, or of the roll, every face turns up.
    std::array<bool, 6> seenBySecret{};
    std::array<bool, 6> seenByRoll{};
    for (std::uint64_t n = 0; n < 200; ++n) {
        std::map<MachineId, Secret> changed = secrets;
        changed[1] = SecretOf(100 + n);
        seenBySecret[FaceOf(3, changed) - 1] = true;
        seenByRoll[FaceOf(n, secrets) - 1] = true;
    }
    EXPECT_EQ(seenBySecret, (std::array<bool, 6>{true, true, true, true, true, true}));
    EXPECT_EQ(seenByRoll, (std::array<bool, 6>{true, true, true, true, true, true}));
}

TEST(DieRoundTest, FreshSecretsDiffer) {
    EXPECT_FALSE(SameDigest(FreshSecret(), FreshSecret()));
}

}  // namespace
}  // namespace tarko::net
