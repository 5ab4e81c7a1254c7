/*
 * Reads numbers, edits paths and changes case without regard to the locale. The number readers end
 * in ParseWhole, which takes the text as a whole or gives nothing; what they differ in is the
 * clean-up before it. The path helpers cut out a file name and pass it to ExGetReplaceStr, which
 * repeats ReplaceAll and keeps empty targets away from it.
 */
#include "foundation/values/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/define/services.h"
#include "foundation/values/collections.h"

namespace {

// One pass from left to right that does not look again at what it has put in. The target must not
// be empty: it would be found at 0 each time and the loop would never end.
std::string ReplaceAll(std::string_view a_oText, std::string_view a_oTarget, std::string_view a_oReplace) {
    std::string oResult;
    for (std::size_t nPos; (nPos = a_oText.find(a_oTarget)) != a_oText.npos;) {
        oResult.append(a_oText.substr(0, nPos)).append(a_oReplace);
        a_oText.remove_prefix(nPos + a_oTarget.size());
    }
    return oResult.append(a_oText);
}

// What from_chars does not take: blanks around the number, and a plus sign.
std::string_view TrimNumber(std::string_view a_oText) {
    // Blank text finds no position, so the cut is clamped to the size; the next line then adds 1
    // to npos, which wraps to 0 and leaves an empty text.
    a_oText.remove_prefix(std::min(a_oText.find_first_not_of(" \t"), a_oText.size()));
    a_oText = a_oText.substr(0, a_oText.find_last_not_of(" \t") + 1);
    // "+5" becomes "5", but "+-5" is left whole so that from_chars refuses it instead of reading
    // -5.
    return a_oText.starts_with('+') && !a_oText.starts_with("+-") ? a_oText.substr(1) : a_oText;
}

template <class T>
std::optional<T> ParseWhole(std::string_view a_oText) {
    T tVal{};
    const char* const oEnd = a_oText.data() + a_oText.size();
    const auto [oStop, eError] = std::from_chars(a_oText.data(), oEnd, tVal);
    // Stopping short of the end is a failure, so "12px" gives nothing, as do an empty text and a
    // number out of the type's range.
    return eError == std::errc{} && oStop == oEnd ? std::optional(tVal) : std::nullopt;
}

// A comma counts only where thousands are grouped, so that "1,5" is not taken for 15.
std::string RemoveThousandsCommas(std::string_view a_oText) {
    const std::size_t nWholeEnd = std::min(a_oText.find_first_of(".eE"), a_oText.size());
    std::string oResult(a_oText);
    // Steps back from the end of the whole part, three digits and a comma at a time: "1,234,567"
    // loses the comma at 5, then the one at 1. In "12,34" the place holds a digit, so the comma
    // stays and the parse fails.
    for (std::size_t nEnd = nWholeEnd; nEnd > 4 && oResult[nEnd - 4] == ','; nEnd -= 4) {
        oResult.erase(nEnd - 4, 1);
    }
    return oResult;
}

}  // namespace

namespace CAccessExtension {

bool ExIsValidLanguage(std::string_view a_oSender) {
    return !a_oSender.empty() && a_oSender != "Unknown";
}

// The code is raised to upper case before the lookup, so the list has to hold upper-case codes.
bool ExIsEU(std::string_view a_oSender) {
    return ExIsContains(KCDefine::B_EU_COUNTRY_CODES, CExtension::ExToUpper(a_oSender));
}

std::string ExGetReplaceStr(std::string_view a_oSender, std::string_view a_oTarget,
                            std::string_view a_oReplace, int a_nReplaceTimes) {
    std::string oText(a_oSender);
    // Stops early once the target is gone. With "aa" replaced by "a", "aaaa" is "aa" after one
    // pass and "a" after two.
    for (int i = 0; i < a_nReplaceTimes && !a_oTarget.empty() && oText.find(a_oTarget) != oText.npos; ++i) {
        oText = ReplaceAll(oText, a_oTarget, a_oReplace);
    }
    return oText;
}

std::string ExGetFileName(std::string_view a_oSender, bool a_bIsIncludeExtension) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is the name. The extension starts at
    // the last dot, so "b.tar.gz" is cut to "b.tar".
    const std::string_view oName = a_oSender.substr(a_oSender.rfind('/') + 1);
    return std::string(a_bIsIncludeExtension ? oName : oName.substr(0, oName.rfind('.')));
}

// With "level" as the new name, "data/map.txt" becomes "data/level.txt", or "data/level" when the
// extension is reset. A path that ends in a slash has an empty name and comes back unchanged.
std::string ExGetReplaceFileNamePath(std::string_view a_oSender, std::string_view a_oFileName,
                                     bool a_bIsResetExtension) {
    return ExGetReplaceStr(a_oSender, ExGetFileName(a_oSender, a_bIsResetExtension), a_oFileName);
}

}  // namespace CAccessExtension

namespace CExtension {

std::string ExToUpper(std::string_view a_oSender) {
    std::string oText(a_oSender);
    for (char& nLetter : oText) {
        if (nLetter >= 'a' && nLetter <= 'z') {
            nLetter = static_cast<char>(nLetter - 'a' + 'A');
        }
    }
    return oText;
}

std::optional<int> ExToTryIntVal(std::string_view a_oSender) {
    return ParseWhole<int>(TrimNumber(a_oSender));
}

std::optional<std::int64_t> ExToTryWholeVal(std::string_view a_oSender) {
    return ParseWhole<std::int64_t>(a_oSender);
}

std::optional<float> ExToTryFltVal(std::string_view a_oSender) {
    // Trimming has to come first, as the commas are located by counting from the end of the
    // number.
    const auto oVal = ParseWhole<float>(RemoveThousandsCommas(TrimNumber(a_oSender)));
    // from_chars also reads "inf" and "nan", which are turned away here.
    return oVal && std::isfinite(*oVal) ? oVal : std::nullopt;
}

}  // namespace CExtension
