// A short name for a text, to tell later whether another text is the same without keeping the first.
#pragma once

#include <string>
#include <string_view>

namespace CFunc {

// 64-bit FNV-1a, as 16 hexadecimal digits.
std::string DigestOf(std::string_view a_oText);

}  // namespace CFunc
