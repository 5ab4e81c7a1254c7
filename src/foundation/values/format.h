// Fills the format texts that constants and string tables hold, the same way in every locale.
//
//     "{1}"       the second argument
//     "{0:00}"    a number, rounded to a whole one of at least two digits
//     "{0:0.00}"  a number with two decimals
//     "{{", "}}"  a brace
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace CFunc {

using FormatArg = std::variant<std::int64_t, float, double, std::string_view>;

std::string FormatArgs(std::string_view a_oFmt, std::initializer_list<FormatArg> a_oArgs);

template <class T>
FormatArg MakeFormatArg(const T& a_tArg) {
    if constexpr (std::same_as<T, bool>) {
        return std::string_view(a_tArg ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
        return std::string_view(&a_tArg, 1);
    } else if constexpr (std::integral<T>) {
        return static_cast<std::int64_t>(a_tArg);
    } else if constexpr (std::floating_point<T>) {
        return a_tArg;
    } else {
        return std::string_view(a_tArg);
    }
}

// Throws engine::Error for a format that is malformed or asks for an argument that is not given.
template <class... TArgs>
std::string Format(std::string_view a_oFmt, const TArgs&... a_tArgs) {
    return FormatArgs(a_oFmt, {MakeFormatArg(a_tArgs)...});
}

}  // namespace CFunc
