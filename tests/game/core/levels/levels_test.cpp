/*
 * Checks the level records and the two tables that look them up, feeding the tables small files
 * through AddAsset. A level ID is chapter * 10'000'000 + stage * 10'000 + level, while the calls
 * take the parts the other way round, level first. The tables are shared instances, so what one
 * load leaves behind is what the later queries see.
 */
#include <gmock/gmock.h>

#include "game/core/levels/episode_info_table.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/literal_bytes.h"
#include "platform/base/error.h"
#include "support/engine_test.h"

namespace {

using enum Pipeloom::EBlockKinds;
using test::Bytes;
using test::Nils;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LevelRecords = test::EngineTest;

TEST(BlockKinds, GroupMarkersAreNoColoursAndConversionsKeepTheColour) {
    using namespace Pipeloom::Access;
    using namespace Pipeloom::Extension;
    EXPECT_FALSE(IsFlow(BG_FLOW) || IsFlow(BG_FLOW_MAX_VAL) || IsTarget(NORM_TARGET) ||
                 IsTarget(NORM_TARGET_MAX_VAL));
    EXPECT_EQ(ExFlowToTarget(BG_FLOW_C), NORM_TARGET_C);
    EXPECT_EQ(ExFlowToTarget(NORM_TARGET_C), NORM_TARGET_C);
    // A kind that is no flow turns into the bare group marker, which IsTarget rejects, so the
    // result can still be told from a colour.
    EXPECT_EQ(ExFlowToTarget(BG_EMPTY), NORM_TARGET);
    EXPECT_EQ(ExTargetToFlow(NORM_TARGET_O), BG_FLOW_O);
    // Kinds are written to level files as plain numbers, so the end of the enum is pinned here.
    EXPECT_EQ(static_cast<int>(MAX_VAL), 20'010'006);
}

TEST_F(LevelRecords, ACloneIsMeasuredByItsLongestRowAndSharesNoCell) {
    CLevelInfo oLevel;
    oLevel.SetLevelKinds(ELevelKinds::NORM_TIME_LIMIT);
    oLevel.m_oTargetIdxInfoDictContainer[NORM_TARGET_L] = {{1, 1, 0}};
    // The rows hold one, two and one cells, which gives a size of 2 by 3 and leaves a gap at (1,
    // 0). A lookup in that gap or past the last row gives null.
    for (const auto& [nX, nY] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 2}}) {
        oLevel.m_oCellInfoDictContainer[nY][nX] = std::make_shared<CCellInfo>();
    }
    oLevel.GetCellInfo({1, 1, 0})->m_oBlockKindsList = {BG_EMPTY, NORM_TARGET_L};

    const auto oClone = oLevel.Clone();
    // Clearing the original after the clone was made shows that the clone owns its cells.
    oLevel.GetCellInfo({1, 1, 0})->m_oBlockKindsList.clear();
    EXPECT_EQ(oClone->NumCells(), engine::Int3(2, 3, 0));
    EXPECT_EQ(oClone->NumTargets(), 1);
    EXPECT_EQ(oClone->LevelKinds(), ELevelKinds::NONE);
    EXPECT_EQ(oClone->GetCellInfo({1, 1, 0})->FindTarget(), NORM_TARGET_L);
    EXPECT_EQ(oClone->GetCellInfo({1, 1, 0})->FindFlow(), NONE);
    EXPECT_EQ(oClone->GetCellInfo({1, 0, 0}), nullptr);
    EXPECT_EQ(oClone->GetCellInfo({0, 3, 0}), nullptr);
}

TEST_F(LevelRecords, AMissingOrMalformedFileIsAnErrorThatNamesIt) {
    const std::string oName = "G_LevelInfo_1000000001";
    const auto oLoad = [] { return CLevelInfoTable::Inst().LoadLevelInfo(0, 0, 100); };
    EXPECT_THAT(oLoad, ThrowsMessage<engine::Error>(HasSubstr(oName)));

    // The array announces 162 elements: three empty maps, the ID [0, 0, 100] and 157 nils make
    // 161, so the cells are still to come. The head alone is therefore cut short, one more nil
    // gives no cells, and rows 0 and 2 leave row 1 out. An empty map in that place is accepted
    // further down.
    const std::string oHead = Bytes({0xdc, 0, 162, 0x80, 0x80, 0x80, 0x93, 0, 0, 100}) + Nils(157);
    const std::string oRows0And2 = Bytes({0x82, 0, 0x80, 2, 0x80});
    for (const std::string& oBytes : {std::string(), Nils(1), oHead, oHead + Nils(1), oHead + oRows0And2}) {
        AddAsset("Tables/Global/LevelInfo/" + oName + ".bytes", oBytes);
        EXPECT_THAT(oLoad, ThrowsMessage<engine::Error>(HasSubstr(oName))) << oBytes.size();
    }
    AddAsset("Tables/Global/LevelInfo/" + oName + ".bytes", oHead + Bytes({0x80}));
    // Chapter 100 alone makes the ID 1'000'000'000, one less than the number in the file's name.
    EXPECT_EQ(oLoad()->LevelID(), 1'000'000'000);
}

TEST_F(LevelRecords, TheIndexIsCountedByStageAndADamagedOneKeepsTheCounts) {
    CLevelInfoTable& oTable = CLevelInfoTable::Inst();
    oTable.LoadLevelInfos();
    // IDs 0 to 2 fall in stage 0 of chapter 0, 10000 in its stage 1, and 10000000 in chapter 1,
    // where the repeated entry counts twice. No level is loaded along with the counts.
    AddAsset("Index.json", "[0, 1, 2, 10000, 10000000, 10000000]");
    EXPECT_TRUE(oTable.LoadLevelInfos("Index").empty());
    AddAsset("Index.json", R"([0, "one"])");
    EXPECT_THAT([&] { oTable.LoadLevelInfos("Index"); },
                ThrowsMessage<engine::Error>(HasSubstr("Index.json")));

    EXPECT_EQ(oTable.NumChapterInfos(), 2);
    EXPECT_EQ(oTable.GetNumStageInfos(0), 2);
    EXPECT_EQ(oTable.GetNumLevelInfos(0, 0), 3);
    EXPECT_EQ(oTable.GetNumLevelInfos(1, 0), 1);
    EXPECT_EQ(oTable.GetNumLevelInfos(0, 1), 2);
    EXPECT_THROW(oTable.GetNumLevelInfos(1, 1), engine::Error);
}

TEST_F(LevelRecords, EpisodeRowsAreKeyedByPositionInTheAssetAndByIDInTheText) {
    AddAsset("Asset.json", R"({"levelInfoList": [{"Name": "kept"}, {"Name": "old"},
                                                 {"Name": "third", "ID": 9, "StageID": 1}]})");
    CEpisodeInfoTable& oTable = CEpisodeInfoTable::Create("Asset");
    // The row without an ID reads as level 0 and, without Replace, loses to "kept"; level 1
    // carries Replace and wins. The asset's third row is stored as level 2 by its position, though
    // its m_nID stays 9.
    oTable.DoLoadEpisodeInfos(R"({
        "Level": [{"Name": "ignored"}, {"ID": 1, "Name": "new", "Replace": 1}],
        "Stage": [{"ID": 2, "ChapterID": 1, "StageKinds": 3, "TargetKinds_01": 10000000, "NumTargets_01": 35}],
        "Chapter": [{"ID": 1, "UnlockNumTargets_01": 4}]})");

    EXPECT_EQ(oTable.GetLevelInfo(0, 0, 0).m_oName, "kept");
    EXPECT_EQ(oTable.GetLevelInfo(1, 0, 0).m_oName, "new");
    EXPECT_EQ(oTable.GetLevelInfo(2, 1, 0).m_nID, 9);
    EXPECT_FALSE(oTable.TryGetLevelInfo(9, 1, 0));
    EXPECT_EQ(oTable.GetLevelInfo(9, 1, 0).m_eRewardKinds, ERewardKinds::NONE);
    EXPECT_EQ(oTable.GetStageInfo(2, 1).m_eStageKinds, EStageKinds::NORM_C);
    EXPECT_EQ(oTable.GetStageInfo(2, 1).GetNumTargets(ETargetKinds::SCORE_STARS), 35);
    EXPECT_EQ(oTable.GetChapterInfo(1).GetUnlockNumTargets(ETargetKinds::NORM_TARGET), 4);
    EXPECT_EQ(oTable.GetChapterInfo(1).GetUnlockNumTargets(ETargetKinds::SCORE_STARS), 0);
}

}  // namespace
