/*
 * Folds a text into 64 bits, byte by byte, and prints them with leading zeros.
 */
#include "foundation/values/digest.h"

#include <cstdint>

#include <fmt/core.h>

namespace CFunc {

std::string DigestOf(std::string_view a_oText) {
    std::uint64_t nDigest = 0xcbf29ce484222325;
    for (const char nLetter : a_oText) {
        // Unsigned, or a byte above 127 could spread its sign over the upper bits.
        nDigest = (nDigest ^ static_cast<unsigned char>(nLetter)) * 0x100000001b3;
    }
    return fmt::format("{:016x}", nDigest);
}

}  // namespace CFunc
