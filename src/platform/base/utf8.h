// Bytes taken from a file may be anything; what the game writes for people to read is UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Whether the bytes are UTF-8 throughout: no stray, missing or overlong continuation, no surrogate and
// nothing past U+10FFFF.
bool IsUtf8(std::string_view bytes);

// The bytes as text to print: each byte that is not part of a UTF-8 character, and each control character but
// a line break or a tab, becomes "\x8a". So a log, a terminal or a note on screen shows what a damaged file
// held, and a NUL or an escape sequence neither cuts the text short nor drives the terminal.
std::string Printable(std::string_view bytes);

}  // namespace engine
