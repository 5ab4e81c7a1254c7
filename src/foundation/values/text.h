// Text is read the same way in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CAccessExtension {

// Whether the name is that of a determined language.
bool ExIsValidLanguage(std::string_view a_oSender);

// Whether the country code, in either case, is that of an EU member.
bool ExIsEU(std::string_view a_oSender);

// A pass replaces every occurrence; what it brings together is replaced by the next.
std::string ExGetReplaceStr(std::string_view a_oSender, std::string_view a_oTarget,
                            std::string_view a_oReplace, int a_nReplaceTimes = 1);

// The last part of a path.
std::string ExGetFileName(std::string_view a_oSender, bool a_bIsIncludeExtension = true);

// Replaces the path's file name wherever it occurs in the path.
std::string ExGetReplaceFileNamePath(std::string_view a_oSender, std::string_view a_oFileName,
                                     bool a_bIsResetExtension = false);

}  // namespace CAccessExtension

namespace CExtension {

// Changes the letters a to z only.
std::string ExToUpper(std::string_view a_oSender);

// The whole text as a number, which may have a sign and blanks around it. A float is finite, has "." for its
// point and may have "," between its thousands.
std::optional<int> ExToTryIntVal(std::string_view a_oSender);
std::optional<float> ExToTryFltVal(std::string_view a_oSender);
// Decimal digits with an optional minus and nothing around them, as the game itself writes a whole number.
std::optional<std::int64_t> ExToTryWholeVal(std::string_view a_oSender);

}  // namespace CExtension
