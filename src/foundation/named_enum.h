// An enum whose members are known by name at run time is written once, with NAMED_ENUM:
//
//     NAMED_ENUM(EFruitKinds, NONE = -1, APPLE, BERRY = 10'000, BERRY_RED, MAX_VAL);
//
// It stands at namespace scope, and a value that is given is a decimal literal.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Name, ...)                          \
    enum class Name : int;                             \
    constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                           \
    }                                                  \
    enum class Name : int { __VA_ARGS__ }

namespace NamedEnum {

struct STMember {
    std::string_view m_oName;
    int m_nVal = 0;
};

constexpr std::string_view Trim(std::string_view a_oText) {
    const auto nBegin = a_oText.find_first_not_of(" ,");
    return nBegin == a_oText.npos ? "" : a_oText.substr(nBegin, a_oText.find_last_not_of(" ,") - nBegin + 1);
}

constexpr int ParseLiteral(std::string_view a_oText) {
    const bool bIsNegative = a_oText.starts_with('-');
    int nVal = 0;
    for (const char nDigit : a_oText.substr(bIsNegative ? 1 : 0)) {
        if (nDigit >= '0' && nDigit <= '9') {
            nVal = nVal * 10 + (nDigit - '0');
        } else if (nDigit != '\'') {
            throw "a value in NAMED_ENUM must be a decimal literal";  // Stops the compiler.
        }
    }
    return bIsNegative ? -nVal : nVal;
}

template <class T>
consteval auto ParseMembers() {
    constexpr std::string_view oDeclaration = Trim(EnumDeclaration(T{}));
    std::array<STMember, std::ranges::count(oDeclaration, ',') + 1> oMembers;
    std::size_t nBegin = 0;
    int nNextVal = 0;
    for (STMember& stMember : oMembers) {
        const std::string_view oText = oDeclaration.substr(nBegin, oDeclaration.find(',', nBegin) - nBegin);
        const auto nEquals = oText.find('=');
        stMember.m_oName = Trim(oText.substr(0, nEquals));
        stMember.m_nVal = nEquals == oText.npos ? nNextVal : ParseLiteral(Trim(oText.substr(nEquals + 1)));
        nNextVal = stMember.m_nVal + 1;
        nBegin += oText.size() + 1;
    }
    return oMembers;
}

// In the order of the declaration.
template <class T>
inline constexpr auto MEMBERS = ParseMembers<T>();

std::string NameOf(std::span<const STMember> a_oMembers, int a_nVal);
std::optional<int> Parse(std::span<const STMember> a_oMembers, std::string_view a_oText,
                         bool a_bIsIgnoreCase);

}  // namespace NamedEnum

namespace CAccess {

// Every member, NONE and MAX_VAL included.
template <class T>
std::vector<T> GetEnumVals() {
    std::vector<T> oVals;
    for (const auto& stMember : NamedEnum::MEMBERS<T>) {
        oVals.push_back(static_cast<T>(stMember.m_nVal));
    }
    return oVals;
}

}  // namespace CAccess

namespace CExtension {

// The member's name, or the number for a value that has none.
template <class T>
std::string ExToEnumName(T a_eSender) {
    return NamedEnum::NameOf(NamedEnum::MEMBERS<T>, static_cast<int>(a_eSender));
}

// Takes a member's name or any number.
template <class T>
std::optional<T> ExToTryEnumVal(std::string_view a_oSender, bool a_bIsIgnoreCase = false) {
    const auto oVal = NamedEnum::Parse(NamedEnum::MEMBERS<T>, a_oSender, a_bIsIgnoreCase);
    return oVal ? std::optional(static_cast<T>(*oVal)) : std::nullopt;
}

}  // namespace CExtension
