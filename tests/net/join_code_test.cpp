// Join codes: wrong ones from one address are slowed down so that guessing takes years.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "net/join_code.h"

namespace tarko::net {
namespace {

constexpr std::uint64_t kHourMs = 3600000;

/// How many codes one address can try until `untilMs` when it tries again the moment it may,
/// from `now` on, which it leaves at the time of its next try.
std::uint64_t TriesUntil(CodeGuard& guard, const std::string& address, std::uint64_t& now,
                         std::uint64_t untilMs) {
    std::uint64_t tries = 0;
    for (; now < untilMs; now += guard.WaitMs(address, now)) {
        if (!guard.MayTry(address, now)) {
            ADD_FAILURE() << "told to wait no time at " << now;
            break;
        }
        guard.Wrong(address, now);
        ++tries;
        if (guard.WaitMs(address, now) == 0) {
            ++now;  // the next try comes a millisecond later at the earliest
        }
    }
    return tries;
}

TEST(JoinCodeTest, WrongCodesFromAnAddressAreSlowedDown) {
    CodeGuard guard;
    const std::string address = "192.0.2.7";
    // A person who mistypes a few times is not kept waiting.
    for (int i = 0; i < CodeGuard::kFreeWrongCodes; ++i) {
        EXPECT_TRUE(guard.MayTry(address, 1000));
        guard.Wrong(address, 1000);
    }
    EXPECT_TRUE(guard.MayTry(address, 1000));
    guard.Wrong(address, 1000);
    EXPECT_FALSE(guard.MayTry(address, 1000));
    EXPECT_FALSE(guard.MayTry(address, 1999));
    EXPECT_TRUE(guard.MayTry(address, 2000));
    // Another address is not held back, and a right code forgets the wrong ones.
    EXPECT_TRUE(guard.MayTry("192.0.2.8", 1000));
    guard.Right(address);
    EXPECT_TRUE(guard.MayTry(address, 1000));
}

TEST(JoinCodeTest, GuessingTheCodeFromOneAddressTakesYears) {
    CodeGuard guard;
    std::uint64_t now = 0;
    const std::uint64_t firstHour = TriesUntil(guard, "192.0.2.7", now, kHourMs);
    const std::uint64_t day = firstHour + TriesUntil(guard, "192.0.2.7", now, 24 * kHourMs);
    EXPECT_LE(firstHour, 70U);
    EXPECT_LE(day, 24U * 62U);
    // 32^6 codes at this pace: over a thousand years to try them all.
    const double codes = 1073741824.0;
    const double years = codes / static_cast<double>(day) / 365.0;
    EXPECT_GT(years, 1000.0) << years;
}

TEST(JoinCodeTest, TheAddressesRememberedAreBounded) {
    CodeGuard guard;
    for (std::uint64_t i = 0; i < CodeGuard::kAddressesKept + 100; ++i) {
        guard.Wrong("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256), i);
    }
    EXPECT_EQ(guard.addresses(), CodeGuard::kAddressesKept);
}

}  // namespace
}  // namespace tarko::net
