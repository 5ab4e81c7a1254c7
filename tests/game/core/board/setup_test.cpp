/*
 * Opens small boards from MakeRowsLevel, drives them with Play's text commands and checks the
 * objects or paths that result. A digit pair names a cell by x then y, and a comma lifts the
 * finger, so a drag can stay held from one Play call to the next. A level is altered before Open,
 * since Open is where the board is built and where a malformed level has to fail.
 */
#include <gmock/gmock.h>

#include "board_test.h"
#include "platform/base/error.h"

namespace Pipeloom {
namespace {

using BoardSetup = BoardTest;
using enum EBlockKinds;

engine::SpriteRenderer& SpriteOf(const CBlock* a_oBlock, const char* a_oPath = "BlockSprite") {
    return *a_oBlock->GetObject()->Find(a_oPath)->Get<engine::SpriteRenderer>();
}

TEST_F(BoardSetup, AWideBoardIsCentredAndFittedWithItsLinesOnTheCells) {
    Open(MakeRowsLevel(7, 5));
    // Seven columns of 140 units are 980 wide, and 5/7 brings that to 700. Around the centre,
    // column 6 lies at (6 - 3) * 140 = 420 and row 4 at -280, since y falls as the row number
    // grows.
    EXPECT_EQ(m_oEngine->GridInfo().m_stGridScale, engine::Vec3(0.71428573f));
    EXPECT_EQ(m_oEngine->TryGetBGBlock({6, 4, 0})->GetObject()->GetTransform().LocalPosition(),
              engine::Vec3(420, -280, 0));

    const auto oLines = m_oEngine->BlockObjs()->GetAllInChildren<engine::Line>();
    // Seven columns take 8 upright lines, five rows take 6 level ones, and 5 flow lines follow.
    // The indices below rest on that order: 7 is the right edge at 3.5 * 140 = 490, and 14 is the
    // first flow line.
    ASSERT_EQ(oLines.size(), 8U + 6 + 5);
    EXPECT_THAT(oLines[7]->Points(),
                testing::ElementsAre(engine::Vec3(490, 350, 0), engine::Vec3(490, -350, 0)));

    Play("00 10,");
    const engine::Line& oFlowLine = *oLines[14];
    ASSERT_EQ(oFlowLine.Points().size(), 2U);
    EXPECT_NEAR(oFlowLine.Points()[1].x, -280, 0.01);
    EXPECT_NEAR(oFlowLine.Points()[1].y, 280, 0.01);
    EXPECT_FLOAT_EQ(oFlowLine.Width(), 35);
}

TEST_F(BoardSetup, HintsFollowTheEndpointsOnTheBoardAndNotTheAlphabet) {
    const auto oLevelInfo = MakeRowsLevel(3, 2);
    auto& oRows = oLevelInfo->m_oCellInfoDictContainer;
    auto& oSolutions = oLevelInfo->m_oTargetIdxInfoDictContainer;
    for (int nX = 0; nX < 3; ++nX) {
        std::swap(oRows[0][nX]->m_oBlockKindsList, oRows[1][nX]->m_oBlockKindsList);
    }
    // The solutions move together with the cells, or they would no longer join their own
    // endpoints. B now owns the top row, so the hint must choose it ahead of A.
    std::swap(oSolutions[NORM_TARGET_A], oSolutions[NORM_TARGET_B]);
    Open(oLevelInfo);
    Play("hint");
    EXPECT_EQ(Paths(), "B:00 10 20");
}

TEST_F(BoardSetup, AMalformedLevelIsAnError) {
    const std::function<void(CLevelInfo&)> oFaults[] = {
        [](CLevelInfo& a_oInfo) {
            a_oInfo.GetCellInfo({1, 1, 0})->m_stIdxInfo = {3, 1, 0};
        },
        // It would take its neighbour's place, and leave that one's blocks on the board without a cell.
        [](CLevelInfo& a_oInfo) {
            a_oInfo.GetCellInfo({1, 1, 0})->m_stIdxInfo = {0, 1, 0};
        },
        [](CLevelInfo& a_oInfo) {
            a_oInfo.GetCellInfo({1, 1, 0})->m_oBlockKindsList = {BG_EMPTY, BG_EMPTY};
        },
        [](CLevelInfo& a_oInfo) {
            a_oInfo.GetCellInfo({1, 1, 0})->m_oBlockKindsList = {NORM_BLOCK};
        },
        [](CLevelInfo& a_oInfo) {
            a_oInfo.GetCellInfo({1, 1, 0})->m_oBlockKindsList = {static_cast<EBlockKinds>(45091)};
        },
        [](CLevelInfo& a_oInfo) { a_oInfo.m_oCellInfoDictContainer[1].erase(1); },
        [](CLevelInfo& a_oInfo) { a_oInfo.m_oCellInfoDictContainer[1].erase(2); },
        [](CLevelInfo& a_oInfo) {
            a_oInfo.m_oTargetIdxInfoDictContainer[NORM_TARGET_A][1] = {0, -1, 0};
        },
    };
    for (const auto& oFault : oFaults) {
        const auto oLevelInfo = MakeRowsLevel(3, 3);
        // Level 1 of stage 0 in chapter 2 has the ID 20'000'001; the file's name carries that
        // number plus one, padded to nine digits.
        oLevelInfo->m_stIDInfo = {1, 0, 2};
        oFault(*oLevelInfo);
        // The fault lies in the level's file.
        EXPECT_THAT([&] { Open(oLevelInfo); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(
                                                   "Tables/Global/LevelInfo/G_LevelInfo_020000002: cell (")));
    }
}

TEST_F(BoardSetup, ACellWithoutABackgroundIsAHoleAndAWallIsNoObstacle) {
    const auto oLevelInfo = MakeRowsLevel(5, 2);
    oLevelInfo->GetCellInfo({2, 0, 0})->m_oBlockKindsList = {};
    oLevelInfo->GetCellInfo({2, 1, 0})->m_oBlockKindsList = {OBSTACLE_WALL_LEFT, BG_EMPTY};
    Open(oLevelInfo);
    // The straight drag along row 0 meets the hole at 20, so the path drops to row 1, crosses the
    // wall cell 21 and climbs back at 30.
    Play("00 40,");
    EXPECT_EQ(Paths(), "A:00 10 11 21 31 30 40");
}

TEST_F(BoardSetup, AnimationsRunAndLeaveNoTrace) {
    Open(MakeRowsLevel(4, 2));
    const auto& oPulse = SpriteOf(m_oEngine->TryGetTargetBlock({3, 1, 0}), "FocusSprite");
    const auto& oCursor = m_oEngine->BlockObjs()->Find("FocusSprite")->GetTransform();
    const auto& oLastCell = SpriteOf(m_oEngine->TryGetBGBlock({3, 1, 0}));

    Play("01");
    RunFor(0.5);
    EXPECT_EQ(oCursor.LocalScale(), engine::Vec3(2));
    EXPECT_EQ(oPulse.GetObject()->GetTransform().LocalScale(), engine::Vec3(1.75f));
    EXPECT_EQ(oPulse.GetColor().a, 0);

    Play("31,");
    const engine::Color stHeld(0x1A / 255.0f, 0x22 / 255.0f, 0xC0 / 255.0f, 0.3f);
    // The flash has not begun at 0.1 s, stands near alpha 0.75 at 0.35 s, and is over by 0.6 s,
    // when the resting colour must be back exactly.
    RunFor(0.1);
    EXPECT_EQ(oLastCell.GetColor(), stHeld);
    RunFor(0.25);
    EXPECT_NEAR(oLastCell.GetColor().a, 0.75, 0.08);
    RunFor(0.25);
    EXPECT_EQ(oLastCell.GetColor(), stHeld);
    EXPECT_EQ(oCursor.LocalScale(), engine::Vec3(0));

    // A tap on another colour does not commit, and leaves this path and its light alone.
    Play("01 31, 00,");
    RunFor(0.35);
    EXPECT_NEAR(oLastCell.GetColor().a, 0.75, 0.08);
    RunFor(0.25);
    EXPECT_EQ(oLastCell.GetColor(), stHeld);

    // A flash must not paint the old colour back onto a cell that was freed meanwhile.
    Play("01 31, reset");
    RunFor(1);
    EXPECT_EQ(oLastCell.GetColor(), engine::Color(0, 0, 0, 0.3f));
}

}  // namespace
}  // namespace Pipeloom
