/*
 * Walks a format from left to right, copying plain characters and handing the inside of each pair
 * of braces to FormatItem. That picks the argument and sends a number with a pattern through
 * FormatDigits. A malformed item comes back as nothing, and FormatArgs turns that into an error
 * which quotes the whole format.
 */
#include "foundation/values/format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "foundation/values/text.h"
#include "platform/base/error.h"

namespace CFunc {
namespace {

// Halves round away from zero, as a player expects of a countdown or a percentage.
std::string FormatDigits(long double a_dblVal, std::string_view a_oPattern) {
    const std::size_t nPoint = a_oPattern.find('.');
    // For 0.00 the point is at 1 and the size is 4, which leaves 2 decimals.
    const std::size_t nDecimals = nPoint == a_oPattern.npos ? 0 : a_oPattern.size() - nPoint - 1;
    const long double dblScale = std::pow(10.0L, nDecimals);
    const long double dblRounded = std::round(a_dblVal * dblScale) / dblScale;
    // The sign is written apart so that the zeros pad the digits alone: -5 under 00 gives -05. The
    // test uses the rounded value, so -0.4 under 0 prints 0 without a minus. The width counts the
    // point as well.
    return fmt::format("{}{:0{}.{}f}", dblRounded < 0 ? "-" : "", std::abs(dblRounded), a_oPattern.size(),
                       nDecimals);
}

// Takes what stands between the braces. Nothing when that is malformed.
std::optional<std::string> FormatItem(std::string_view a_oItem, std::initializer_list<FormatArg> a_oArgs) {
    const std::size_t nColon = a_oItem.find(':');
    const std::string_view oPattern = nColon == a_oItem.npos ? "" : a_oItem.substr(nColon + 1);
    const int nIdx = CExtension::ExToTryIntVal(a_oItem.substr(0, nColon)).value_or(-1);
    // An index that cannot be read has become -1 and fails here with those out of range.
    if (nIdx < 0 || nIdx >= std::ssize(a_oArgs) || oPattern.find_first_not_of("0.") != oPattern.npos) {
        return std::nullopt;
    }
    const auto oToText = [&]<class T>(T a_tArg) {
        if constexpr (std::is_arithmetic_v<T>) {
            // Text ignores a pattern, and a number without one is printed as it is.
            if (!oPattern.empty()) {
                return FormatDigits(a_tArg, oPattern);
            }
        }
        return fmt::format("{}", a_tArg);
    };
    return std::visit(oToText, a_oArgs.begin()[nIdx]);
}

}  // namespace

std::string FormatArgs(std::string_view a_oFmt, std::initializer_list<FormatArg> a_oArgs) {
    std::string oText;
    for (std::string_view oRest = a_oFmt; !oRest.empty();) {
        const bool bIsEscape = oRest.starts_with("{{") || oRest.starts_with("}}");
        // A closing brace on its own is copied like any other character.
        if (bIsEscape || oRest.front() != '{') {
            oText += oRest.front();
            oRest.remove_prefix(bIsEscape ? 2 : 1);
            continue;
        }
        const std::size_t nClose = oRest.find('}');
        const auto oItem =
            nClose == oRest.npos ? std::nullopt : FormatItem(oRest.substr(1, nClose - 1), a_oArgs);
        if (!oItem) {
            throw engine::Error(
                fmt::format("cannot fill the format \"{}\" with {} value(s)", a_oFmt, a_oArgs.size()));
        }
        oText += *oItem;
        oRest.remove_prefix(nClose + 1);
    }
    return oText;
}

}  // namespace CFunc
