/*
 * Checks the value helpers on plain inputs: enum names, collection edits, callbacks, decimal IDs,
 * float comparison, grid conversion and path search. The tests share no state; each builds its own
 * locals and compares results directly. FindWay is the one common step, turning a map of strings
 * into the callbacks that the path search calls back for goal, passability and cost.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/callbacks.h"
#include "foundation/enums.h"
#include "foundation/values/collections.h"
#include "foundation/values/compare.h"
#include "foundation/values/grid.h"
#include "foundation/values/kinds.h"
#include "foundation/values/path_search.h"
#include "foundation/values/unique_ids.h"

namespace {

using namespace CAccessExtension;
using namespace CExtension;
using engine::Int3;
using testing::ElementsAre;
using testing::Pair;

// BERRY_RED and MAX_VAL continue from BERRY as 10'001 and 10'002, while everything between APPLE =
// 0 and BERRY stays without a name.
NAMED_ENUM(EFruitKinds, NONE = -1, APPLE, BERRY = 10'000, BERRY_RED, MAX_VAL);

TEST(NamedEnum, NamesFollowGivenAndImpliedValues) {
    using enum EFruitKinds;
    EXPECT_THAT(CAccess::GetEnumVals<EFruitKinds>(), ElementsAre(NONE, APPLE, BERRY, BERRY_RED, MAX_VAL));
    EXPECT_EQ(ExToEnumName(BERRY_RED), "BERRY_RED");
    // 7 lies in the gap after APPLE, so the number itself is expected as the text.
    EXPECT_EQ(ExToEnumName(static_cast<EFruitKinds>(7)), "7");

    EXPECT_EQ(ExToTryEnumVal<EFruitKinds>("BERRY"), BERRY);
    // Digits are taken as the value: 10'000 + 1 is BERRY_RED.
    EXPECT_EQ(ExToTryEnumVal<EFruitKinds>("10001"), BERRY_RED);
    EXPECT_EQ(ExToTryEnumVal<EFruitKinds>("berry", true), BERRY);
    EXPECT_EQ(ExToTryEnumVal<EFruitKinds>("berry"), std::nullopt);
    EXPECT_EQ(ExToTryEnumVal<EFruitKinds>(""), std::nullopt);
}

TEST(Collections, ListEditsNeverDuplicateAndRemoveOneMatch) {
    std::vector oList{1, 2, 1};
    // The 2 is already there and the second 3 repeats the first, so a single 3 is added. The 1
    // that was in the list twice from the start is left alone.
    ExAddVals(oList, {2, 3, 3});
    EXPECT_THAT(oList, ElementsAre(1, 2, 1, 3));

    // Just the first 1 goes, which leaves 2, 1, 3. No element exceeds 9, and index 3 is one past
    // the end of three, so the next two calls must change nothing.
    ExRemoveVal(oList, 1);
    ExRemoveVal(oList, [](int a_nVal) { return a_nVal > 9; });
    ExRemoveValAt(oList, 3);
    EXPECT_THAT(oList, ElementsAre(2, 1, 3));
}

TEST(Collections, AddKeepsAndReplaceOverwrites) {
    std::map<std::string, int> oDict{{"a", 1}, {"b", 1}};
    ExAddVal(oDict, "a", 2);
    ExReplaceVal(oDict, "b", 2);
    ExReplaceVal(oDict, "c", 3);
    EXPECT_THAT(oDict, ElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 3)));
    EXPECT_THAT(ExFindVal(oDict, [](int a_nVal) { return a_nVal > 1; }), Pair("b", true));
    EXPECT_THAT(ExFindVal(oDict, [](int a_nVal) { return a_nVal > 3; }), Pair("", false));

    // An entry whose std::any holds another type is left out of the result instead of failing the
    // whole conversion.
    const std::map<std::string, std::any> oMixed{{"text", std::string("x")}, {"number", 1}};
    EXPECT_THAT((ExToTypes<std::map<std::string, std::string>>(oMixed)), ElementsAre(Pair("text", "x")));
}

TEST(Collections, LookupsOutsideTheRangeMiss) {
    const std::vector oList{4, 5};
    EXPECT_EQ(ExGetVal(oList, 1, 9), 5);
    // The last argument is the fallback, given both below zero and at an index equal to the size.
    EXPECT_EQ(ExGetVal(oList, -1, 9), 9);
    EXPECT_EQ(ExGetVal(oList, 2, 9), 9);

    const std::array<std::array<int, 5>, 3> oRows{};
    // x picks the column and y the row: (4, 2) is the last cell of 3 rows by 5 columns, while (2,
    // 4) asks for a fifth row.
    EXPECT_TRUE(ExIsValidIdx(oRows, engine::Int2(4, 2)));
    EXPECT_FALSE(ExIsValidIdx(oRows, engine::Int2(2, 4)));

    EXPECT_TRUE(ExIsValid(EUserType::USER_A));
    EXPECT_FALSE(ExIsValid(EUserType::NONE));
    EXPECT_FALSE(ExIsValid(EUserType::MAX_VAL));
}

TEST(Callbacks, AQueuedActionEqualsOnlyItsCopies) {
    const STCallbackInfo stFirst{"key", [] {}};
    std::vector oQueue{stFirst};
    ExAddVal(oQueue, stFirst);
    // The same key with a new lambda is another action, so it is added, whereas the copy of
    // stFirst was refused.
    ExAddVal(oQueue, {"key", [] {}});
    EXPECT_EQ(oQueue.size(), 2u);
}

TEST(Callbacks, InvokeKeepsACallbackStoredDuringTheCall) {
    std::vector<int> oCalls;
    std::function<void(int)> oField = [&](int a_nVal) {
        // The assignment replaces the function that is running, and the next line still uses its
        // captures, so Invoke has to keep the running one alive. Call 1 notes 1 and stores the
        // successor, call 2 notes -2, and call 3 finds the field empty.
        oField = [&](int a_nNextVal) { oCalls.push_back(-a_nNextVal); };
        oCalls.push_back(a_nVal);
    };
    for (const int nVal : {1, 2, 3}) {
        CFunc::Invoke(oField, nVal);
    }
    EXPECT_THAT(oCalls, ElementsAre(1, -2));
}

TEST(Numbers, IDsAndKindsSplitByDecimalDigits) {
    // Level, stage, chapter: 1 * 10'000'000 + 2 * 10'000 + 3.
    EXPECT_EQ(CFactory::MakeUniqueLevelID(3, 2, 1), 10'020'003);
    // The largest parts give a number beyond 32 bits, so the ID has to stay a 64-bit integer all
    // the way.
    const std::int64_t nID = CFactory::MakeUniqueLevelID(9'999, 999, 300);
    EXPECT_EQ(nID, 3'009'999'999);
    EXPECT_EQ(ExUniqueLevelIDToID(nID), 9'999);
    EXPECT_EQ(ExUniqueLevelIDToStageID(nID), 999);
    EXPECT_EQ(ExUniqueLevelIDToChapterID(nID), 300);

    const auto oLevels = [](int a_nKinds) {
        return std::array{ExKindsToType(a_nKinds), ExKindsToBaseKinds(a_nKinds), ExKindsToKindsType(a_nKinds),
                          ExKindsToSubKindsType(a_nKinds)};
    };
    EXPECT_THAT(oLevels(20'010'304), ElementsAre(2, 20'000'000, 20'010'000, 20'010'300));
    EXPECT_THAT(oLevels(-1), ElementsAre(0, 0, 0, 0));
}

TEST(Numbers, DoublesAreComparedByValueNotMagnitude) {
    EXPECT_FALSE(ExIsEquals(-2.0, 2.0));
    EXPECT_FALSE(ExIsGreateEquals(-2.0, 2.0));
    EXPECT_TRUE(ExIsGreateEquals(2.0, 2.0));
    EXPECT_FALSE(ExIsLess(1.0f, 1.0f));
    // nextafter gives the smallest float above 1, which still counts as equal to it.
    EXPECT_TRUE(ExIsLessEquals(std::nextafter(1.0f, 2.0f), 1.0f));
}

TEST(Grid, RowsGrowDownwardAndIndicesTruncate) {
    EXPECT_EQ(ExToIdx({1.5f, -2.5f, 0}, {0, 0, 0}, {1, 1, 1}), Int3(1, 2, 0));
    // Truncation goes toward zero, so a point less than one cell beyond the left or top edge still
    // gets index 0, not -1.
    EXPECT_EQ(ExToIdx({-0.5f, 0.5f, 0}, {0, 0, 0}, {1, 1, 1}), Int3(0, 0, 0));
    // (-200 + 350) / 140 is 1.07 and (350 - 0) / 140 is 2.5, cut to 1 and 2. The cell depth of 0
    // must give 0, not a division by zero.
    EXPECT_EQ(ExToIdx({-200, 0, 0}, {-350, 350, 0}, {140, 140, 0}), Int3(1, 2, 0));
    EXPECT_EQ(ExToPos(STIdxInfo{2, 3, 0}, {10, 20, 0}, {1, 1, 1}), engine::Vec3(12, 17, 0));
}

// From the top left of a map in which '#' blocks.
std::vector<Int3> FindWay(const std::vector<std::string>& a_oRows, Int3 a_stGoal) {
    return CFunc::FindPath(
        {0, 0, 0}, {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}},
        [&](const CPathInfo& a_oNode) { return a_oNode.m_stIdx == a_stGoal; },
        [&](const CPathInfo&, Int3 a_stIdx) {
            // The range check comes first, so that no row or column outside the map is read.
            return ExIsValidIdx(a_oRows, ExTo2D(a_stIdx)) && a_oRows[a_stIdx.y][a_stIdx.x] != '#';
        },
        [](const CPathInfo& a_oNode, Int3) { return a_oNode.m_nCost + 1; });
}

TEST(PathSearch, FindsTheShortestWayThroughTheEarliestOffsets) {
    using Way = std::vector<Int3>;
    // Several ways take four steps; the offset listed first leads down a row, so the way down is
    // taken before the way right.
    EXPECT_EQ(FindWay({"...", "...", "..."}, {2, 2, 0}),
              (Way{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}}));
    EXPECT_EQ(FindWay({".#.", "...", "..."}, {2, 0, 0}),
              (Way{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}));
    EXPECT_EQ(FindWay({".."}, {0, 0, 0}), (Way{{0, 0, 0}}));
    EXPECT_EQ(FindWay({".#.", ".#."}, {2, 0, 0}), Way{});
}

}  // namespace
