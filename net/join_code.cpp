// The join code of a table.
#include "net/join_code.h"

#include "net/die_round.h"
#include "net/messages.h"

namespace tarko::net {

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
    for (std::size_t i = 0; i < code.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i]) ^ static_cast<unsigned char>(code[i]);
    }
    return difference == 0;
}

}  // namespace tarko::net
