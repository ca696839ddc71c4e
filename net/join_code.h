// The join code of a table: six characters the host shows and a joining machine must give, so
// that strangers on the same network cannot take a seat.
#pragma once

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

}  // namespace tarko::net
