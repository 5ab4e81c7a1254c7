// For spelling out MessagePack by hand, so that a layout is not checked against the code that writes it.
#pragma once

#include <string>

namespace test {

inline std::string Bytes(std::initializer_list<int> a_oBytes) {
    return {a_oBytes.begin(), a_oBytes.end()};
}

inline std::string Nils(int a_nCount) {
    return std::string(a_nCount, '\xc0');
}

// Up to 31 characters.
inline std::string Str(const std::string& a_oText) {
    return static_cast<char>(0xa0 + a_oText.size()) + a_oText;
}

}  // namespace test
