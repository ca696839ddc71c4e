// The join code of a table: six characters the host shows and a joining machine must give, so
// that strangers on the same network cannot take a seat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tarko::net {

/// The characters of a code: capitals and digits without the look-alikes 0, O, 1 and I.
inline constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

/// A fresh code from the kernel's random source.
std::string NewJoinCode();

/// Whether `given` is a well-formed code (six characters of the alphabet; lower case is read as
/// upper case); the code in upper case, else empty.
std::string NormalizedCode(std::string_view given);

/// Whether `given` is `code`, in a time that does not depend on where they differ.
bool SameCode(std::string_view given, std::string_view code);

/// Wrong codes given from one address: the first few are free (a person mistypes), then every
/// further try from that address waits, twice as long after each wrong one, up to a minute. At
/// most about 70 codes an hour can then be tried from one address: trying all 32^6 codes would
/// take some 1,800 years (900 on average to find a table's), and a table open for four hours is
/// found with a chance of about one in four million. A right code forgets the address's wrong ones;
/// so does an hour without any.
class CodeGuard {
public:
    static constexpr int kFreeWrongCodes = 3;
    static constexpr std::uint64_t kFirstWaitMs = 1000;
    static constexpr std::uint64_t kLongestWaitMs = 60000;
    static constexpr std::uint64_t kForgetAfterMs = 3600000;
    /// Addresses remembered at once; past that the one that was wrong longest ago is forgotten.
    static constexpr std::size_t kAddressesKept = 4096;

    /// Whether a code from `address` may be looked at, at `nowMs` on a clock that only goes on.
    bool MayTry(const std::string& address, std::uint64_t nowMs) const;
    /// How long `address` still waits at `nowMs`; 0 when it may try.
    std::uint64_t WaitMs(const std::string& address, std::uint64_t nowMs) const;
    /// A code from `address` was wrong, at `nowMs`.
    void Wrong(const std::string& address, std::uint64_t nowMs);
    /// A code from `address` was right.
    void Right(const std::string& address) { tries_.erase(address); }
    std::size_t addresses() const { return tries_.size(); }

private:
    struct Tries {
        int wrong = 0;
        std::uint64_t lastWrongMs = 0;
        std::uint64_t untilMs = 0;  // no try before this
    };
    std::map<std::string, Tries> tries_;
};

}  // namespace tarko::net
