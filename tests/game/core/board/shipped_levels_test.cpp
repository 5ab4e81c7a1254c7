// The packer and the game know the files' layout apart from each other; this is where they meet.
#include "board_test.h"
#include "foundation/values/grid.h"
#include "game/core/levels/episode_info_table.h"
#include "game/core/levels/level_info_table.h"

namespace Pipeloom {
namespace {

class ShippedLevels : public BoardTest {
protected:
    // Solves one shipped level by drawing its stored solutions through touch. Progress must be
    // under 100 before each of them, so none is redundant, and the moves spent must then equal the
    // best number. The level's row in the episode table also has to agree with the level's own
    // file on its kinds, its reward and its number of targets.
    void Clear(int a_nID, int a_nStageID, int a_nChapterID) {
        const auto oLevelInfo = CLevelInfoTable::Inst().LoadLevelInfo(a_nID, a_nStageID, a_nChapterID);
        SCOPED_TRACE(oLevelInfo->LevelID());
        EXPECT_EQ(oLevelInfo->m_stIDInfo, (STIDInfo{a_nID, a_nStageID, a_nChapterID}));

        Open(oLevelInfo);
        for (const auto& [eKinds, oSolution] : oLevelInfo->m_oTargetIdxInfoDictContainer) {
            EXPECT_LT(m_oEngine->Progress(), 100);
            Draw(CExtension::ExToIndices(oSolution));
        }
        EXPECT_EQ(m_oEngine->Progress(), 100);
        EXPECT_EQ(m_oEngine->MoveTimes(), m_oEngine->BestTimes());

        const STLevelInfo stRow = CEpisodeInfoTable::Inst().GetLevelInfo(a_nID, a_nStageID, a_nChapterID);
        EXPECT_EQ(stRow.GetNumTargets(ETargetKinds::NORM_TARGET), m_oEngine->BestTimes());
        EXPECT_EQ(stRow.m_eLevelKinds, oLevelInfo->LevelKinds());
        EXPECT_EQ(stRow.m_eRewardKinds, oLevelInfo->RewardKinds());
        // Levels 2, 7, 12 and so on in a stage pay a clear reward, the others none.
        EXPECT_EQ(stRow.m_eRewardKinds,
                  a_nID % 5 == 2 ? ERewardKinds::CLEAR_NORM_REWARD : ERewardKinds::NONE);
        EXPECT_EQ(oLevelInfo->LevelKinds() == ELevelKinds::NORM_TIME_LIMIT, oLevelInfo->LimitTime() > 0);
    }
};

TEST_F(ShippedLevels, EveryOneIsClearedByTouchInItsBestNumberOfMoves) {
    CLevelInfoTable& oTable = CLevelInfoTable::Inst();
    // The counts that drive the loops below come from this index, so it is loaded first.
    oTable.LoadLevelInfos();
    CEpisodeInfoTable::Create(KCDefine::U_ASSET_P_G_EPISODE_INFO_TABLE).LoadEpisodeInfos();

    int nNumLevels = 0;
    for (int nChapterID = 0; nChapterID < oTable.NumChapterInfos(); ++nChapterID) {
        EXPECT_NE(CEpisodeInfoTable::Inst().GetChapterInfo(nChapterID).m_oName, "");
        for (int nStageID = 0; nStageID < oTable.GetNumStageInfos(nChapterID); ++nStageID) {
            const STStageInfo stStage = CEpisodeInfoTable::Inst().GetStageInfo(nStageID, nChapterID);
            const int nNumStars = stStage.GetUnlockNumTargets(ETargetKinds::SCORE_STARS);
            // While nNumLevels is still 0, in the first stage, no stars may be asked for; the
            // later stages must ask for some.
            EXPECT_EQ(nNumStars > 0, nNumLevels > 0) << stStage.m_oName;

            for (int nID = 0; nID < oTable.GetNumLevelInfos(nStageID, nChapterID); ++nID, ++nNumLevels) {
                Clear(nID, nStageID, nChapterID);
            }
        }
    }
    // Without a floor, an empty or shortened index would let the loops pass after checking little.
    EXPECT_GE(nNumLevels, 1000);
}

}  // namespace
}  // namespace Pipeloom
