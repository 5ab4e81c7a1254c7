/*
 * Turns bytes into Base64 text and back. A character's position in the shared alphabet is its
 * six-bit value, so encoding indexes the alphabet and decoding searches it.
 */
#include <algorithm>
#include <cstdint>

#include "foundation/serialization/packed_val.h"
#include "platform/base/error.h"

namespace Packing {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string ToBase64(std::string_view a_oBytes) {
    std::string oText;
    for (std::size_t nBegin = 0; nBegin < a_oBytes.size(); nBegin += 3) {
        const std::string_view oGroup = a_oBytes.substr(nBegin, 3);
        std::uint32_t nBits = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // Missing bytes count as 0. The cast keeps bytes from 0x80 up from being sign-extended
            // over their neighbours.
            nBits = nBits << 8 | (i < oGroup.size() ? static_cast<unsigned char>(oGroup[i]) : 0);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // A group of n bytes gives n + 1 digits and then padding: "M" alone becomes "TQ==".
            oText += i <= oGroup.size() ? kAlphabet[nBits >> (18 - 6 * i) & 0x3f] : '=';
        }
    }
    return oText;
}

std::string FromBase64(std::string_view a_oText) {
    std::string oDigits(a_oText);
    std::erase_if(oDigits, [](char a_nChar) { return kWhiteSpace.find(a_nChar) != kWhiteSpace.npos; });
    const std::size_t nNumDigits = oDigits.find_last_not_of('=') + 1;
    // At most two padding signs may follow the digits, and one among them fails the alphabet test.
    // Empty text passes and gives no bytes.
    if (oDigits.size() % 4 != 0 || oDigits.size() - nNumDigits > 2 ||
        oDigits.find_first_not_of(kAlphabet) < nNumDigits) {
        throw engine::Error("the text is not Base64");
    }

    std::string oBytes;
    std::uint32_t nBits = 0;
    int nNumBits = 0;
    for (std::size_t i = 0; i < nNumDigits; ++i) {
        nBits = nBits << 6 | static_cast<std::uint32_t>(kAlphabet.find(oDigits[i]));
        nNumBits += 6;
        if (nNumBits >= 8) {
            nNumBits -= 8;
            // For "TQ==", 19 and 16 join to 1232, and 1232 >> 4 is 77, "M". The four bits left
            // over are dropped.
            oBytes += static_cast<char>(nBits >> nNumBits);
        }
    }
    return oBytes;
}

}  // namespace Packing
