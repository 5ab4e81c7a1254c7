/*
 * Checks the rules of drawing by playing short scripts and comparing the paths and the move count,
 * then by 300 random games that look for a broken state after each step. On the 5 by 5 board of
 * Check(), row 0 is colour A and row 4 colour E, with endpoints in columns 0 and 4 and free cells
 * between. FindFault() compares the engine's paths with its progress and backgrounds, and answers
 * with an empty string when they agree.
 */
#include <map>
#include <random>

#include "board_test.h"
#include "framework/core/scene_manager.h"

namespace Pipeloom {
namespace {

struct STCase {
    const char* m_oName;
    const char* m_oScript;
    const char* m_oPaths;
    int m_nMoveTimes;
};

class BoardRules : public BoardTest {
protected:
    void Check(std::initializer_list<STCase> a_oCases) {
        for (const STCase& stCase : a_oCases) {
            SCOPED_TRACE(stCase.m_oName);
            Open(MakeRowsLevel(5, 5));
            Play(stCase.m_oScript);
            EXPECT_EQ(Paths(), stCase.m_oPaths);
            EXPECT_EQ(m_oEngine->MoveTimes(), stCase.m_nMoveTimes);
        }
    }

    // What is wrong with the board, if anything.
    std::string FindFault(bool a_bIsAtRest) const {
        std::map<std::pair<int, int>, EBlockKinds> oHolders;
        bool bIsAllJoined = true;
        for (const auto& [eKinds, stFlowInfo] : m_oEngine->FlowInfoDict()) {
            const auto& oPath = stFlowInfo.m_oFlow->FlowIdxList();
            bIsAllJoined = bIsAllJoined && m_oEngine->IsConnectFlow(stFlowInfo);
            for (std::size_t i = 0; i < oPath.size(); ++i) {
                const CBlock* oTarget = m_oEngine->TryGetTargetBlock(oPath[i]);
                const bool bIsEnd = i == 0 || i + 1 == oPath.size();
                // On an endpoint the colour must match and the cell must be first or last in the
                // path. A free cell may be anywhere but first.
                if (oTarget ? oTarget->BlockKinds() != eKinds || !bIsEnd : i == 0) {
                    return "a path starts off its endpoint or runs through one";
                }
                if (i > 0 &&
                    std::abs(oPath[i].x - oPath[i - 1].x) + std::abs(oPath[i].y - oPath[i - 1].y) != 1) {
                    return "a path has a gap";
                }
                // A path of one cell is just a tapped endpoint and holds nothing, as in the
                // progress.
                if (oPath.size() > 1 && !oHolders.emplace(std::pair(oPath[i].x, oPath[i].y), eKinds).second) {
                    return "a cell is used twice";
                }
            }
        }
        const engine::Int3 stSize = m_oEngine->NumCells();
        // Full progress needs both: all colours joined and all cells held. Joined paths that leave
        // a cell free must stay below 100.
        if ((m_oEngine->Progress() >= 100) != (bIsAllJoined && std::ssize(oHolders) == stSize.x * stSize.y)) {
            return "the progress lies";
        }
        // Backgrounds are compared only at rest, since they may lag behind the paths during a
        // drag. On a 5 by 5 board, i = 7 is column 2, row 1.
        for (int i = 0; a_bIsAtRest && i < stSize.x * stSize.y; ++i) {
            const auto oHolder = oHolders.find({i % stSize.x, i / stSize.x});
            const EBlockKinds eOwner = oHolder == oHolders.end() ? EBlockKinds::BG_EMPTY
                                                                 : Extension::ExTargetToFlow(oHolder->second);
            if (m_oEngine->TryGetBGBlock({i % stSize.x, i / stSize.x, 0})->BlockKinds() != eOwner) {
                return "a background shows the wrong owner";
            }
        }
        return "";
    }
};

// A finger may skip cells, and the path fills in the way, rows first: from 10 to 32 it takes 11,
// 12, 22, 32. From 00 to 12 that way is barred by B's endpoint at 01, so it goes by 10 and 11.
TEST_F(BoardRules, ADragGrowsAndCutsBackItsPath) {
    Check({
        {"a joined path grows no further", "00 40 31,", "A:00 10 20 30 40", 1},
        {"but can be cut back and led elsewhere", "00 40 30 31,", "A:00 10 20 30 31", 1},
        {"a jump goes down before it goes sideways", "00 10 32,", "A:00 10 11 12 22 32", 1},
        {"and up before it goes sideways", "44 34 12,", "E:44 34 33 32 22 12", 1},
        {"a jump goes around other endpoints", "00 12,", "A:00 10 11 12", 1},
        {"another colour's endpoint is out of reach", "00 10 01,", "A:00 10", 1},
        {"outside the board nothing grows", "00 10 17,", "A:00 10", 1},
        {"a touch on a path goes on from there", "01 41, 21 22,", "B:01 11 21 22", 1},
        {"a touch on an endpoint starts anew", "01 41, 41,", "B:41", 1},
        {"a touch on a free cell draws nothing", "22 00,", "", 0},
    });
}

// With no comma at the end the drag is still open and its move not yet counted. Leaving 21 gives B
// its cells back on the move after, which is why 20 is written twice. In the last case a tap on 21
// has already shortened B to three cells, and no more than these return.
TEST_F(BoardRules, ADragCutsOtherPathsOnlyWhileItCoversThem) {
    Check({
        {"cut", "01 41, 00 20 21", "A:00 10 20 21 B:01 11", 1},
        {"cut at the earliest cell covered", "01 41, 00 30 31 21", "A:00 10 20 30 31 21 B:01 11", 1},
        {"restored on the move after leaving", "01 41, 00 20 21 20 20", "A:00 10 20 B:01 11 21 31 41", 1},
        {"or on release", "01 41, 00 20 21 20,", "A:00 10 20 B:01 11 21 31 41", 2},
        {"a released cut is for good", "01 41, 00 20 21, 21 20,", "A:00 10 20 B:01 11", 2},
        {"no more comes back than it held", "01 41, 21, 00 10 11 10,", "A:00 10 B:01 11 21", 2},
    });
}

// A touch counts when its colour differs from that of the touch before: A A B A gives 1, 0, 1, 1,
// so 3. A touch that finds nothing clears the remembered colour, and the A after it counts again.
TEST_F(BoardRules, AMoveIsAChangeOfColor) {
    Check({
        {"A A B A", "00, 00, 01, 00,", "A:00 B:01", 3},
        {"a free cell between", "00, 22, 00,", "A:00", 2},
        {"a touch off the board between", "00, 77, 00,", "A:00", 2},
        {"undo forgets neither moves nor colour", "00 10, undo 00 20,", "A:00 10 20", 1},
        {"reset forgets both, and the undo step", "00 10, 00 20, reset undo 00,", "A:00", 1},
    });
}

// A hint is neither a move nor an undo step of its own. In the last case undo goes back to before
// D was drawn, which takes the hinted A along and leaves C, with the count still 2.
TEST_F(BoardRules, UndoAndHint) {
    Check({
        {"undo is one step deep", "00 10, 01 11, 02 12, undo undo", "A:00 10 B:01 11", 3},
        {"undo mends a cut", "01 41, 00 20 21, undo", "B:01 11 21 31 41", 2},
        {"a tap is no step", "00 10, 01 11, 00, undo", "A:00 10", 3},
        {"a hint takes the first colour not joined", "00 40, hint", "A:00 10 20 30 40 B:01 11 21 31 41", 1},
        {"a hint cuts what is in its way", "01 21 20 30 31, hint", "A:00 10 20 30 40 B:01 11 21", 1},
        {"a hinted path grows back after a cut", "hint 01 11 10 11,", "A:00 10 20 30 40 B:01 11", 1},
        {"undo takes a hint back too", "02 12, 03 13, hint undo", "C:02 12", 2},
    });
}

// After "lost" no lift comes, so "finish" or the next touch has to commit A's drag, which earns
// its move. B then cuts A at 11, and the count is 2. After "undo" the script's finger is still
// down, but its move to 21 must draw nothing.
TEST_F(BoardRules, TouchesThatDoNotCommitLeaveNothingStale) {
    Check({
        {"undo revives no tapped path", "01 41, 01, 00 10 11, 03 13, undo", "A:00 10 11 B:01", 3},
        {"cut cells are free", "01 41, 02 22, 22 12 11 21 22, 31,", "B:01 C:02 12 11 21 22", 2},
        {"the end of play ends a touch", "00 10 11 finish lost 01 11,", "A:00 10 B:01 11", 2},
        {"a new touch ends the last", "00 10 11 lost 01 11,", "A:00 10 B:01 11", 2},
        {"the end of play counts the move", "00 10 finish", "A:00 10", 1},
        {"undo ends a touch first", "01 11, 00 10 11 undo 21,", "B:01 11", 2},
    });
}

TEST_F(BoardRules, ProgressCountsPathsOfTwoCellsOrMore) {
    Open(MakeRowsLevel(7, 7));
    Play("00 20, 01,");
    // Three cells of 49 are 6.122449 percent, and the lone endpoint at 01 adds nothing.
    EXPECT_EQ(m_oEngine->Progress(), 6.122449f);
}

TEST_F(BoardRules, AHintSaysWhetherItDrewAnything) {
    const auto oLevelInfo = MakeRowsLevel(3, 2);
    // With no answer for A, the first hint turns to B. The second finds B joined and nothing else
    // to draw, so it reports false.
    oLevelInfo->m_oTargetIdxInfoDictContainer.erase(EBlockKinds::NORM_TARGET_A);
    Open(oLevelInfo);
    std::vector<bool> oAnswers;
    for (int i = 0; i < 2; ++i) {
        m_oEngine->ShowHint([&](CEngine*, bool a_bIsFound) { oAnswers.push_back(a_bIsFound); });
    }
    EXPECT_EQ(oAnswers, (std::vector{true, false}));
    EXPECT_EQ(Paths(), "B:01 11 21");
    EXPECT_EQ(m_oEngine->Progress(), 50);
}

TEST_F(BoardRules, TheClockStopsAtZeroAndAContinueWindsItUp) {
    const auto oLevelInfo = MakeRowsLevel(3, 3);
    oLevelInfo->SetLimitTime(2);
    Open(oLevelInfo);
    m_oEngine->OnUpdate(1.5f);
    m_oEngine->Reset();
    // Reset() does not wind the clock: 2 less 1.5 leaves 0.5. The next 1.5 stops at 0 and not at
    // -1.
    EXPECT_EQ(m_oEngine->RemainPlayTime(), 0.5f);
    m_oEngine->OnUpdate(1.5f);
    EXPECT_EQ(m_oEngine->RemainPlayTime(), 0);

    m_oEngine->FinishPlay();
    m_oEngine->ContinuePlay(30);
    EXPECT_EQ(m_oEngine->State(), CEngine::EState::PLAY);
    EXPECT_EQ(m_oEngine->RemainPlayTime(), 30);
}

TEST_F(BoardRules, RandomPlayNeverBreaksTheBoard) {
    // The fixed seed repeats the same games on each run of a build, so a failure can be found
    // again by the game and touch in its trace.
    std::mt19937 oRandom(7);
    const auto oBelow = [&](int a_nLimit) { return static_cast<int>(oRandom() % a_nLimit); };
    for (int nGame = 0; nGame < 300; ++nGame) {
        const engine::Int2 stSize(3 + oBelow(4), 2 + oBelow(4));
        Open(MakeRowsLevel(stSize.x, stSize.y));
        // One cell beyond the grid on every side, with the band that truncation counts as inside.
        const auto oAnywhere = [&] {
            return engine::Vec2{oBelow(stSize.x + 2) - 1, oBelow(stSize.y + 2) - 1};
        };

        for (int nTouch = 0; nTouch < 60; ++nTouch) {
            SCOPED_TRACE(testing::Message() << "game " << nGame << ", touch " << nTouch);
            const engine::Vec2 stStart = oAnywhere();
            engine::Vec2 stCell = stStart;
            m_oEngine->OnTouchBegin(nullptr, At(stCell));
            for (int nMoves = oBelow(8); nMoves > 0; --nMoves) {
                // About one move in four jumps anywhere. The rest go to a neighbouring cell or
                // stay, and may wander farther off the grid, as nothing holds them to it.
                stCell = oBelow(4) == 0 ? oAnywhere() : stCell + engine::Vec2{oBelow(3) - 1, oBelow(3) - 1};
                m_oEngine->OnTouchMove(nullptr, At(stCell));
                ASSERT_EQ(FindFault(false), "") << Paths();
            }
            // Ending where it began commits nothing, which is what leaves the lists apart.
            const bool bIsLifted = oBelow(10) > 0;
            // About one touch in ten gets no lift, so unless a button ends it, the next touch
            // begins over it.
            if (bIsLifted) {
                m_oEngine->OnTouchEnd(nullptr, At(oBelow(3) == 0 ? stStart : stCell));
            }
            const int nDice = oBelow(30);
            const char* oButtons[] = {"undo", "undo", "undo", "hint", "hint", "finish", "reset"};
            // Throws of 0 to 6 out of 30 press a button. For the others Play() gets an empty
            // script and does nothing.
            const bool bIsPressed = nDice < std::ssize(oButtons);
            Play(bIsPressed ? oButtons[nDice] : "");
            // A button has to settle an open touch just as a lift does, so after either the
            // backgrounds must match as well.
            ASSERT_EQ(FindFault(bIsLifted || bIsPressed), "") << Paths();
        }
    }
}

}  // namespace
}  // namespace Pipeloom
