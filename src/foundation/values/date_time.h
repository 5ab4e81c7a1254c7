// A DateTime is what a clock on the wall shows: it has no zone, and its text is the same in every locale.
// Add std::chrono durations to it; std::chrono::floor<std::chrono::days> gives its midnight.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

using DateTime = std::chrono::local_time<std::chrono::microseconds>;

namespace KCDefine {

inline constexpr const char* B_DATE_T_FMT_SLASH_LONG = "yyyy/MM/dd HH:mm:ss";
inline constexpr const char* B_DATE_T_FMT_SLASH_SHORT = "yyyy/MM/dd";
inline constexpr const char* B_DATE_T_FMT_LONG = "yyyyMMdd HH:mm:ss";
inline constexpr const char* B_DATE_T_FMT_SHORT = "yyyyMMdd";

}  // namespace KCDefine

namespace CAccess {

// The device's local time, by the engine's clock.
DateTime Now();
DateTime Today();

}  // namespace CAccess

namespace CExtension {

// A format has the fields yyyy, MM, dd, HH, mm and ss; any other character stands for itself.
std::string ExToStr(DateTime a_stSender, std::string_view a_oFmt);
std::string ExToLongStr(DateTime a_stSender, bool a_bIsEnableSplash = true);
std::string ExToShortStr(DateTime a_stSender, bool a_bIsEnableSplash = true);

// Throws engine::Error unless the text is a real moment, exactly in the format.
DateTime ExToTime(std::string_view a_oSender, std::string_view a_oFmt);

// Both take the device's local time. PST is a fixed 8 hours behind, all year.
DateTime ExToUniversalTime(DateTime a_stSender);
DateTime ExToPSTTime(DateTime a_stSender);

}  // namespace CExtension

namespace CAccessExtension {

// In seconds.
inline double ExGetDeltaTime(DateTime a_stSender, DateTime a_stRhs) {
    return std::chrono::duration<double>(a_stSender - a_stRhs).count();
}

inline double ExGetDeltaTimePerDays(DateTime a_stSender, DateTime a_stRhs) {
    return std::chrono::duration<double, std::chrono::days::period>(a_stSender - a_stRhs).count();
}

}  // namespace CAccessExtension
