// What lies between a record and its bytes or text: a tree of plain values. Whatever goes wrong on the way is
// an engine::Error; no input, however hostile, costs more memory than its own length accounts for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class CPackedVal {
public:
    using Array = std::vector<CPackedVal>;
    using Map = std::vector<std::pair<CPackedVal, CPackedVal>>;

    // A value of a type that no record holds, such as binary data. It can only be skipped.
    struct STForeign {};

    using Data =
        std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Map, STForeign>;

    // The deepest nesting that is read.
    static constexpr int MAX_DEPTH = 64;

    bool IsNil() const { return std::holds_alternative<std::monostate>(m_oData); }

    // Each throws for a value of another type. An integer is also a number, and nil is an empty text, array
    // or map.
    bool AsBool() const;
    std::int64_t AsInt(std::int64_t a_nMin, std::int64_t a_nMax) const;
    double AsNumber() const;
    const std::string& AsStr() const;
    const Array& AsArray() const;
    const Map& AsMap() const;

    Data m_oData;
};

namespace Packing {

// {"Root": value}
CPackedVal WrapInRoot(CPackedVal a_oVal);

// Integers and headers take their shortest form; a float always takes 32 bits.
std::string ToMsgPack(const CPackedVal& a_oVal);
CPackedVal FromMsgPack(std::string_view a_oBytes);

// JSON has text keys only, so other keys are written as text. Bytes that are not UTF-8 become U+FFFD.
std::string ToJSON(const CPackedVal& a_oVal, bool a_bIsPretty = false);
CPackedVal FromJSON(std::string_view a_oText);

// The standard alphabet, padded, on one line. Reading skips white space.
std::string ToBase64(std::string_view a_oBytes);
std::string FromBase64(std::string_view a_oText);

}  // namespace Packing
