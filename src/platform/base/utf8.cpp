/*
 * Walks through bytes one UTF-8 character at a time. `IsUtf8` stops at the first byte that begins
 * none, while `Printable` escapes that byte and goes on.
 */
#include "platform/base/utf8.h"

#include <fmt/core.h>

namespace engine {
namespace {

// The length of the UTF-8 character at the start of `bytes`, or 0 when none begins there.
std::size_t CharacterLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Callers must pass at least one byte.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The second byte's range rules out overlong forms, surrogates and what lies past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would be an overlong NUL, so the second byte starts at A0 here; ED A0 80 would
        // be the surrogate U+D800, so after ED it ends at 9F.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is checked first, which makes reading the second byte valid. A character cut off
    // by the end counts as none.
    if (bytes.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool IsControl(char byte) {
    return (static_cast<unsigned char>(byte) < 0x20 && byte != '\n' && byte != '\t') || byte == '\x7F';
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = CharacterLength(bytes);
        if (length == 0) {
            return false;
        }
        bytes.remove_prefix(length);
    }
    return true;
}

std::string Printable(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t length = CharacterLength(bytes);
        if (length == 0 || (length == 1 && IsControl(bytes[0]))) {
            // Only one byte is used up, so good text right after a bad byte survives: E2 41
            // becomes "\xe2" and then "A".
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(bytes[0]));
            length = 1;
        } else {
            text += bytes.substr(0, length);
        }
        bytes.remove_prefix(length);
    }
    return text;
}

}  // namespace engine
