/*
 * Turns wall-clock times into text and back through one array of six numbers, and derives local
 * time from the engine's clock. Split fills the array for ExToStr, and Join rebuilds a time from
 * it for ExToTime, which then prints its result again to check it. The array and kFields share one
 * order, so a change to either must reach Split, Join and the defaults in ExToTime. The device's
 * time zone enters only in Now and ExToUniversalTime.
 */
#include "foundation/values/date_time.h"

#include <algorithm>
#include <array>
#include <ctime>

#include <fmt/core.h>

#include "foundation/values/text.h"
#include "platform/base/clock.h"
#include "platform/base/error.h"

using namespace std::chrono;

namespace {

// The fields of a format, and their values in the same order.
constexpr std::array<std::string_view, 6> kFields{"yyyy", "MM", "dd", "HH", "mm", "ss"};
using FieldVals = std::array<int, kFields.size()>;

FieldVals Split(DateTime a_stTime) {
    // Rounding down rather than toward zero keeps the time of day positive before 1970: one hour
    // before the epoch is 23:00 on 31 December 1969.
    const auto stDay = floor<days>(a_stTime);
    const year_month_day stDate(stDay);
    const hh_mm_ss stClock(floor<seconds>(a_stTime - stDay));
    return {static_cast<int>(stDate.year()),
            static_cast<int>(static_cast<unsigned>(stDate.month())),
            static_cast<int>(static_cast<unsigned>(stDate.day())),
            static_cast<int>(stClock.hours().count()),
            static_cast<int>(stClock.minutes().count()),
            static_cast<int>(stClock.seconds().count())};
}

DateTime Join(const FieldVals& a_oVals) {
    const auto [nYear, nMonth, nDay, nHour, nMinute, nSecond] = a_oVals;
    // A day past the end of its month runs on into the next, so 30 February 2023 becomes 2 March.
    // ExToTime relies on this to notice such dates.
    return local_days(year(nYear) / nMonth / nDay) + hours(nHour) + minutes(nMinute) + seconds(nSecond);
}

}  // namespace

namespace CAccess {

DateTime Today() {
    return floor<days>(Now());
}

DateTime Now() {
    const auto stNow = floor<microseconds>(engine::clock::Now());
    const std::time_t nNow = system_clock::to_time_t(stNow);
    std::tm stLocal{};
    localtime_r(&nNow, &stLocal);
    // tm_gmtoff is the zone's offset at that very moment, daylight time included. At UTC+9 it adds
    // 32400 seconds.
    return DateTime(stNow.time_since_epoch() + seconds(stLocal.tm_gmtoff));
}

}  // namespace CAccess

namespace CExtension {

std::string ExToStr(DateTime a_stSender, std::string_view a_oFmt) {
    const FieldVals oVals = Split(a_stSender);
    std::string oText(a_oFmt);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // The field's length is also the width of its number, so month 3 under MM gives 03. The
        // digits put in can never be taken for a later field.
        oText = CAccessExtension::ExGetReplaceStr(oText, kFields[i],
                                                  fmt::format("{:0{}}", oVals[i], kFields[i].size()));
    }
    return oText;
}

std::string ExToLongStr(DateTime a_stSender, bool a_bIsEnableSplash) {
    return ExToStr(a_stSender,
                   a_bIsEnableSplash ? KCDefine::B_DATE_T_FMT_SLASH_LONG : KCDefine::B_DATE_T_FMT_LONG);
}

std::string ExToShortStr(DateTime a_stSender, bool a_bIsEnableSplash) {
    return ExToStr(a_stSender,
                   a_bIsEnableSplash ? KCDefine::B_DATE_T_FMT_SLASH_SHORT : KCDefine::B_DATE_T_FMT_SHORT);
}

DateTime ExToTime(std::string_view a_oSender, std::string_view a_oFmt) {
    // A field that the format lacks keeps its value here, so a format with only a date gives
    // midnight.
    FieldVals oVals{1, 1, 1, 0, 0, 0};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // A field sits at the same place in the text as in the format, as both have the same
        // width. The test skips a missing field too, since npos exceeds any size, and it keeps
        // substr within the text.
        if (const std::size_t nPos = a_oFmt.find(kFields[i]); nPos < a_oSender.size()) {
            oVals[i] = std::max(ExToTryIntVal(a_oSender.substr(nPos, kFields[i].size())).value_or(0), 0);
        }
    }
    // A wrong separator, a stray character and a 30th of February all fail to come out as they went in.
    const DateTime stTime = Join(oVals);
    if (ExToStr(stTime, a_oFmt) != a_oSender) {
        throw engine::Error(fmt::format("\"{}\" is not a time of the form {}", a_oSender, a_oFmt));
    }
    return stTime;
}

DateTime ExToUniversalTime(DateTime a_stSender) {
    const std::time_t nShown = floor<seconds>(a_stSender).time_since_epoch().count();
    std::tm stLocal{};
    gmtime_r(&nShown, &stLocal);
    // Leaves it to mktime to work out whether daylight time applies on that date.
    stLocal.tm_isdst = -1;
    // mktime reads the shown fields as local time, so the difference is the zone's offset negated:
    // at UTC+9, 09:00 becomes 00:00. Adding it to the sender keeps the microseconds.
    return a_stSender + seconds(std::mktime(&stLocal) - nShown);
}

DateTime ExToPSTTime(DateTime a_stSender) {
    return ExToUniversalTime(a_stSender) - hours(8);
}

}  // namespace CExtension
