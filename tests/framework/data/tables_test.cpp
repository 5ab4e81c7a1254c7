/*
 * Loads small CSV tables through the string and value tables and checks what is refused, what a
 * missing key gives, and which file an error names. Tables are put in place as assets first and
 * then loaded by a path without an extension, so the error texts also show which file was really
 * read.
 */
#include <gmock/gmock.h>

#include "framework/data/tables/str_table.h"
#include "framework/data/tables/val_table.h"
#include "game/screens/helpers/access.h"
#include "platform/base/error.h"
#include "support/app/scene_test.h"

namespace {

using TablesTest = test::SceneTest;
using testing::HasSubstr;

// Refused as a damaged template is: what the player would read, or the game tune, is not there.
TEST_F(TablesTest, AnEmptyTableOrOneWithoutItsColumnsIsRefusedByName) {
    // The loads are wrapped so that they run inside the matcher, which catches what they throw.
    const auto oLoadStrs = [] { CStrTable::Inst().LoadStrsFromRes("Tables/T"); };
    const auto oLoadVals = [] { CValTable::Inst().LoadValsFromRes("Tables/T"); };
    // Line breaks alone count as an empty table. Broken JSON is read as a header row without the
    // wanted column, and the later cases lack one needed column each.
    const struct {
        const char* m_oCSV;
        std::function<void()> m_oLoad;
        const char* m_oError;
    } stCases[] = {
        {"", oLoadStrs, "Tables/T.csv: the table is empty"},
        {"\r\n\n", oLoadVals, "Tables/T.csv: the table is empty"},
        {"{ broken", oLoadStrs, "Tables/T.csv: the table has no column \"ID\""},
        {"ID,Text,Replace\nK,Hello,0", oLoadStrs, "Tables/T.csv: the table has no column \"Str\""},
        {"ID,Str,Replace", oLoadVals, "Tables/T.csv: the table has no column \"Val\""},
        {"ID,Val,Replace\nK,1,0", oLoadVals, "Tables/T.csv: the table has no column \"ValType\""},
    };
    for (const auto& stCase : stCases) {
        // The same name gets new contents in each round, so the load has to read them afresh.
        AddAsset("Tables/T.csv", stCase.m_oCSV);
        EXPECT_THAT(stCase.m_oLoad, testing::ThrowsMessage<engine::Error>(stCase.m_oError)) << stCase.m_oCSV;
    }
    // A header without rows is a valid table, unlike one without any text.
    AddAsset("Tables/T.csv", "ID,Str,Replace\n");
    EXPECT_NO_THROW(oLoadStrs());
}

TEST_F(TablesTest, ATextKeyThatNoTableHoldsShowsItselfAndIsLoggedOnce) {
    for (int i = 0; i < 2; ++i) {
        // The key stands in for its missing text, so the caller still has something to show. The
        // second round must not log it again.
        EXPECT_EQ(CStrTable::Inst().GetStr("NO_SUCH_TEXT"), "NO_SUCH_TEXT");
        EXPECT_EQ(CStrTable::Inst().GetStr(""), "");
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("NO_SUCH_TEXT: no string table")));
}

// A damaged format text is named with the file that gave it, the last of those loaded over each other.
TEST_F(TablesTest, AFormatTextThatCannotBeFilledIsNamedWithItsTable) {
    // FMT can be filled with one argument; BROKEN cannot, because of the byte between its braces.
    AddAsset("Tables/T.csv", "ID,Str,Replace\nFMT,Filled {0}%,0\nBROKEN,Filled {\xdb}%,0");
    // Takes the place of the FMT above. Placeholders count from 0, so {1} needs a second argument,
    // which the call below does not give.
    AddAsset("Tables/T_Korean.csv", "ID,Str,Replace\nFMT,{1} 채움,1");
    CStrTable::Inst().LoadStrsFromRes("Tables/T");
    EXPECT_EQ(Access::FormatStr("FMT", 5), "Filled 5%");
    CStrTable::Inst().LoadStrsFromRes("Tables/T_Korean");
    // A table of one's own, laid over the built one as a .txt, is read in its place.
    AddAsset("Tables/T_Thai.csv", "ID,Str,Replace\nOWN,Built,1");
    // The .csv text has no placeholder and would fill without error, so the failure named below
    // proves that the .txt was read.
    AddAsset("Tables/T_Thai.txt", "ID,Str,Replace\nOWN,{1} own,1");
    CStrTable::Inst().LoadStrsFromRes("Tables/T_Thai");
    const struct {
        const char* m_oKey;
        const char* m_oError;
    } stCases[] = {
        {"BROKEN", "Tables/T.csv: the text of BROKEN: cannot fill the format"},
        {"FMT", "Tables/T_Korean.csv: the text of FMT: cannot fill the format"},
        {"OWN", "Tables/T_Thai.txt: the text of OWN: cannot fill the format"},
    };
    for (const auto& stCase : stCases) {
        EXPECT_THAT([&] { Access::FormatStr(stCase.m_oKey, 5); },
                    testing::ThrowsMessage<engine::Error>(testing::StartsWith(stCase.m_oError)));
    }
}

}  // namespace
