// Whether what the game wrote is text: strict UTF-8, as any reader of a log or a terminal takes it.
#pragma once

#include <string>
#include <string_view>

namespace trust {

// Where the first byte lies that begins no valid sequence, or that cuts one short: overlong forms, surrogates
// and code points past U+10FFFF are not UTF-8. `npos` when all is.
std::size_t FindNonUtf8(std::string_view text);

// A few bytes around `at`, each outside printable ASCII as \xNN, for a message about them.
std::string AroundByte(std::string_view text, std::size_t at);

}  // namespace trust
