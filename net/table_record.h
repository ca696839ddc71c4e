// What a table says about itself when it is announced on the local network (DNS-SD), and the
// checks on what a machine reads back from the network before it shows it. The TXT strings carry
// the protocol version and the open seats, never the join code; a name is plain UTF-8 text of a
// bounded length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages.h"

namespace tarko::net {

/// The DNS-SD service type of a table.
inline constexpr std::string_view kTableServiceType = "_tarko._tcp";
/// The longest service name DNS-SD allows (one DNS label), and the longest host name.
inline constexpr std::size_t kMaxServiceNameBytes = 63;
inline constexpr std::size_t kMaxHostNameBytes = 255;
/// A table offers at most the seats other than its host's.
inline constexpr int kMaxOpenSeats = kSeatCount - 1;
/// More TXT strings than this make a record no table of ours sends.
inline constexpr std::size_t kMaxTxtStrings = 16;

/// The announced facts of a table.
struct TableRecord {
    int protocol = kProtocolVersion;
    int openSeats = 0;
    friend bool operator==(const TableRecord&, const TableRecord&) = default;
};

/// The TXT strings that announce `record`: "protocol=N" and "seats=N".
std::vector<std::string> TableTxt(const TableRecord& record);

/// The record read from the TXT strings of an announcement, or nothing when they are not one:
/// "protocol" (a positive number) and "seats" (0 to kMaxOpenSeats) each exactly once, keys in any
/// case, values plain decimal digits; other keys are left for later versions, but every string
/// must be a well-formed key, with or without a value.
std::optional<TableRecord> ReadTableTxt(const std::vector<std::string>& strings);

/// Whether `text` is a name fit to show: 1 to `maxBytes` bytes of well-formed UTF-8 without
/// control characters.
bool IsPlainName(std::string_view text, std::size_t maxBytes);

/// A name to announce made of `text`: control characters become spaces, the ends are trimmed,
/// and it is cut to `maxBytes` without splitting a character; empty when nothing is left. Bytes
/// that are not UTF-8 are dropped.
std::string AnnounceableName(std::string_view text, std::size_t maxBytes);

}  // namespace tarko::net
