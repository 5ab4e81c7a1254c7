#include "trust/utf8_check.h"

#include <fmt/core.h>

namespace trust {
namespace {

// The bounds of the byte after a lead byte, which shut out overlong forms, surrogates and what lies past
// U+10FFFF; the bytes after that are 0x80 to 0xBF.
struct Lead {
    unsigned char first, last;
    int length;
    unsigned char next_min, next_max;
};

constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the valid sequence at `at`, or 0.
std::size_t SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(at) < 0x80) {
        return 1;
    }
    for (const Lead& lead : kLeads) {
        if (byte(at) < lead.first || byte(at) > lead.last) {
            continue;
        }
        if (at + lead.length > text.size() || byte(at + 1) < lead.next_min || byte(at + 1) > lead.next_max) {
            return 0;
        }
        for (int i = 2; i < lead.length; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80) {
                return 0;
            }
        }
        return lead.length;
    }
    return 0;
}

}  // namespace

std::size_t FindNonUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceAt(text, at);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

std::string AroundByte(std::string_view text, std::size_t at) {
    constexpr std::size_t kReach = 40;
    const std::size_t from = at > kReach ? at - kReach : 0;
    std::string shown;
    for (const char letter : text.substr(from, 2 * kReach)) {
        const auto byte = static_cast<unsigned char>(letter);
        shown += byte >= 0x20 && byte < 0x7F ? std::string(1, letter) : fmt::format("\\x{:02x}", byte);
    }
    return shown;
}

}  // namespace trust
