/*
 * Covers how values turn into text and back: numbered format strings, strict number parsing,
 * replacement, localized resource paths and dates. Most cases sit at the edge of what is accepted,
 * since malformed text must give no value or an engine error and never a partly read result.
 */
#include "foundation/values/text.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "foundation/define/resources.h"
#include "foundation/resource_paths.h"
#include "foundation/values/date_time.h"
#include "foundation/values/format.h"
#include "foundation/values/labels.h"
#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "support/paths.h"

namespace {

using namespace CAccessExtension;
using namespace CExtension;
using namespace std::chrono;
using CFunc::Format;

TEST(Format, FillsPadsAndRounds) {
    EXPECT_EQ(Format(KCDefine::U_DATA_P_FMT_G_LEVEL_INFO, 10'020'004),
              "Tables/Global/LevelInfo/G_LevelInfo_010020004");
    EXPECT_EQ(Format("{1:00}:{0:00}", 5, 123), "123:05");
    // Halves round away from zero, a value that rounds to zero loses its minus, and the sign does
    // not count towards the padding, so -3 gives -03.
    EXPECT_EQ(Format("{0:0} {1:0} {2:0} {3:00}", 2.5f, -2.5, -0.2f, -3), "3 -3 0 -03");
    EXPECT_EQ(Format("{0:0.00} {1} {2}", 1.5, 0.1f, true), "1.50 0.1 True");
    // Doubled braces stand for single ones, and an inserted text is not searched for placeholders
    // again, so its {1} stays.
    EXPECT_EQ(Format("{{{0}}}", std::string("{1}")), "{{1}}");
    EXPECT_EQ(CAccess::GetVerStr("1.0.3", EUserType::USER_B), "Ver.1.0.3B");
    EXPECT_EQ(CAccess::GetVerStr("1.0.3", EUserType::NONE), "Ver.1.0.3U");

    for (const char* oFmt : {"{1}", "{-1}", "{0", "{}", "{x}", "{0:x}"}) {
        EXPECT_THROW(Format(oFmt, 1), engine::Error) << oFmt;
    }
}

// The three readers differ in strictness: the int one allows spaces around the number and a plus,
// the whole one neither but a wider range, and the float one commas between groups of three
// digits.
TEST(Text, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ExToTryIntVal(" +007 "), 7);
    EXPECT_EQ(ExToTryIntVal("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(ExToTryFltVal("1,234,567.5"), 1234567.5f);
    EXPECT_EQ(ExToTryFltVal("-.5e1"), -5.0f);
    EXPECT_EQ(ExToTryWholeVal("-2147483649"), -2147483649);

    for (const char* oText : {"", " ", "2147483648", "1.0", "1x", "+-1"}) {
        EXPECT_EQ(ExToTryIntVal(oText), std::nullopt) << oText;
    }
    for (const char* oText : {"", " 7", "+7", "7 ", "1e3", "0x10"}) {
        EXPECT_EQ(ExToTryWholeVal(oText), std::nullopt) << oText;
    }
    for (const char* oText : {"", "1,5", ",100", "nan", "inf", "1e99", "1.2.3"}) {
        EXPECT_EQ(ExToTryFltVal(oText), std::nullopt) << oText;
    }
}

TEST(Text, ReplacingRunsInPasses) {
    EXPECT_EQ(ExGetReplaceStr("aaa", "aa", "a", 0), "aaa");
    // One pass turns the first "aa" into "a" and keeps the last letter, giving "aa". A second pass
    // gives "a", and further ones find nothing.
    EXPECT_EQ(ExGetReplaceStr("aaa", "aa", "a", 1), "aa");
    EXPECT_EQ(ExGetReplaceStr("aaa", "aa", "a", 5), "a");
    EXPECT_EQ(ExGetReplaceStr("aaa", "", "b"), "aaa");
    EXPECT_EQ(ExGetReplaceFileNamePath("Dir/Old.txt", "New", false), "Dir/New.txt");
    EXPECT_EQ(ExGetReplaceFileNamePath("Dir/Old.txt", "New", true), "Dir/New");
}

TEST(Text, LocalizedPathsFallBackFromLanguageOrCountryToTheDefault) {
    const test::TempDir oDir;
    oDir.Write("T/Words_Korean.csv", "x");
    oDir.Write("T/Words_TH.csv", "x");
    oDir.Write("T/Words_French.csv", "");
    engine::resources::SetFolders({oDir.Path()});

    const auto oPathFor = [](const char* a_oLanguage, const char* a_oCountryCode) {
        return CFactory::MakeLocalizePath("T/Words", "T/Default", a_oLanguage, a_oCountryCode);
    };
    EXPECT_EQ(oPathFor("Korean", "TH"), "T/Words_Korean");
    EXPECT_EQ(oPathFor("Unknown", "TH"), "T/Words_TH");
    // The country counts only when the language is unknown, so German in TH goes straight to the
    // default.
    EXPECT_EQ(oPathFor("German", "TH"), "T/Default");
    // Emptied, it is still the language's own, for its reader to refuse.
    EXPECT_EQ(oPathFor("French", "TH"), "T/Words_French");
}

constexpr DateTime kMoment = local_days(2024y / 3 / 5) + 7h + 8min + 9s;

TEST(DateTime, TextIsExactBothWays) {
    EXPECT_EQ(ExToLongStr(kMoment + 999ms), "2024/03/05 07:08:09");
    EXPECT_EQ(ExToShortStr(kMoment, false), "20240305");
    EXPECT_EQ(ExToTime("20240305 07:08:09", KCDefine::B_DATE_T_FMT_LONG), kMoment);
    // The first moment minus the second, in days: 36 hours earlier is -1.5.
    EXPECT_EQ(ExGetDeltaTimePerDays(kMoment - 36h, kMoment), -1.5);

    // Each field needs its full width and a real value: 2023 has no 29 February, and hour 24 is
    // refused.
    for (const char* oText :
         {"", "2024/3/5 07:08:09", "2023/02/29 07:08:09", "2024/13/05 07:08:09", "2024/00/00 07:08:09",
          "2024/03/05 24:00:00", "2024-03-05 07:08:09", "2024/03/05 07:08:09 ", "2024/03/05 07:08:-9"}) {
        EXPECT_THROW(ExToTime(oText, KCDefine::B_DATE_T_FMT_SLASH_LONG), engine::Error) << oText;
    }
}

TEST(DateTime, FollowsTheEnginesClockInTheDevicesZone) {
    // POSIX writes zones east of Greenwich with a minus, so this one is nine hours ahead of UTC,
    // and 22:08:09 on the 4th is 07:08:09 on the 5th. The C library takes the change up with
    // tzset.
    setenv("TZ", "EAST-9", 1);
    tzset();
    engine::clock::MakeVirtual(sys_days(2024y / 3 / 4) + 22h + 8min + 9s);

    EXPECT_EQ(CAccess::Now(), kMoment);
    EXPECT_EQ(ExToLongStr(CAccess::Today()), "2024/03/05 00:00:00");
    // Nine hours back to UTC and eight more to PST make 17.
    EXPECT_EQ(ExToPSTTime(kMoment), kMoment - 17h);
}

}  // namespace
