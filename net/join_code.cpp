// The join code of a table.
#include "net/join_code.h"

#include <algorithm>

#include "net/die_round.h"
#include "net/messages.h"

namespace tarko::net {

// Makes join codes, puts a typed code into its canonical form, compares two codes, and spaces out
// the guesses from each address. SameCode compares bytes as they stand, so a code that may be in
// lower case has to go through NormalizedCode first. CodeGuard keeps one map entry per address:
// Wrong creates and updates it, while WaitMs and MayTry only read it.
std::string NewJoinCode() {
    static_assert(kCodeAlphabet.size() == 32, "a byte's remainder by 32 is uniform");
    const Secret bytes = FreshSecret();
    std::string code;
    for (std::size_t i = 0; i < kJoinCodeLength; ++i) {
        code += kCodeAlphabet[bytes[i] % kCodeAlphabet.size()];
    }
    return code;
}

std::string NormalizedCode(std::string_view given) {
    if (given.size() != kJoinCodeLength) {
        return {};
    }
    std::string code;
    for (char c : given) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (kCodeAlphabet.find(c) == std::string_view::npos) {
            return {};
        }
        code += c;
    }
    return code;
}

bool SameCode(std::string_view given, std::string_view code) {
    if (given.size() != code.size()) {
        return false;
    }
    unsigned difference = 0;
    // Every position is looked at even after a mismatch, the differing bits being gathered with
    // OR; an early return would let the time tell how many leading characters were right.
    for (std::size_t i = 0; i < code.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i]) ^ static_cast<unsigned char>(code[i]);
    }
    return difference == 0;
}

std::uint64_t CodeGuard::WaitMs(const std::string& address, std::uint64_t nowMs) const {
    const auto found = tries_.find(address);
    if (found == tries_.end() || nowMs >= found->second.untilMs) {
        return 0;
    }
    return found->second.untilMs - nowMs;
}

bool CodeGuard::MayTry(const std::string& address, std::uint64_t nowMs) const {
    return WaitMs(address, nowMs) == 0;
}

void CodeGuard::Wrong(const std::string& address, std::uint64_t nowMs) {
    auto found = tries_.find(address);
    if (found != tries_.end() && nowMs - found->second.lastWrongMs >= kForgetAfterMs) {
        tries_.erase(found);
        found = tries_.end();
    }
    if (found == tries_.end()) {
        if (tries_.size() >= kAddressesKept) {
            // Room is made before the new address goes in, so the map never holds more than
            // kAddressesKept. The scan is linear, but runs only for a new address on a full map.
            auto oldest = tries_.begin();
            for (auto it = tries_.begin(); it != tries_.end(); ++it) {
                if (it->second.lastWrongMs < oldest->second.lastWrongMs) {
                    oldest = it;
                }
            }
            tries_.erase(oldest);
        }
        found = tries_.emplace(address, Tries{}).first;
    }
    Tries& tries = found->second;
    ++tries.wrong;
    tries.lastWrongMs = nowMs;
    if (tries.wrong > kFreeWrongCodes) {
        // The fourth wrong code gives 0 doublings and 1000 ms, the fifth 2000 ms, and the tenth
        // 64000 ms, cut to 60000. Holding the shift at 16 keeps it from overflowing before the
        // outer minimum applies.
        const int doublings = std::min(tries.wrong - kFreeWrongCodes - 1, 16);
        const std::uint64_t wait =
            std::min(kFirstWaitMs << static_cast<unsigned>(doublings), kLongestWaitMs);
        tries.untilMs = nowMs + wait;
    }
}

}  // namespace tarko::net
