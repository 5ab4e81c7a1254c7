// What the level selection shows for a player who has come some way.
#include "framework/core/scene_manager.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/tables/str_table.h"
#include "game/core/levels/episode_info_table.h"
#include "game/core/levels/level_info.h"
#include "game/core/records/game_info_storage.h"
#include "game/screens/title/level_mode_corrector.h"
#include "platform/services/local/local_services.h"
#include "platform/ui/button.h"
#include "platform/ui/pager.h"
#include "platform/ui/text.h"
#include "support/app/game_test.h"
#include "support/app/scene_test.h"

namespace {

// The helpers write a player's records straight into the storage, open the stage list through the
// title scene, and turn a button into one string to compare. Records go in before OpenChapters; a
// test that adds more calls it again, which loads the title anew.
class TitleTest : public test::GameTest {
protected:
    // Clears a level of the first stage, with that many moves more than it takes.
    static void Clear(int id, int extra_moves = 0) {
        const auto clear = Factory::MakeClearInfo(id, 0, 0);
        const STLevelInfo row = CEpisodeInfoTable::Inst().GetLevelInfo(id, 0, 0);
        clear->SetBestScore(row.GetNumTargets(ETargetKinds::NORM_TARGET) + extra_moves);
        // The comparison becomes the number of stars: 1 when no move was wasted, 0 otherwise.
        // Clear(1, 1) therefore records a level that is cleared but has no star.
        clear->SetNumStars(extra_moves == 0);
        CGameInfoStorage::Inst().AddClearInfo(clear);
    }

    void OpenChapters() {
        engine::scenes::Load(KCDefine::B_SCENE_N_TITLE);
        RunFor(0.5);
        Press("PlayBtn");
    }

    // The button's sprite, the parts of it that show, and whether it can be pressed.
    static std::string LookOf(const std::string& path) {
        const engine::Object* button = Find(path);
        std::string look = button->Get<engine::Image>()->GetSprite()->Name();
        // Parts are listed in this fixed order, whatever their order in the scene, so an expected
        // string has to keep to it. A part below a hidden parent counts as hidden.
        for (const char* part : {"LevelText", "StarsImg", "CheckImg", "LockImg", "RewardImg"}) {
            look += button->Find(part)->IsActiveInTree() ? std::string(" ") + part : "";
        }
        return look + (button->Get<engine::Button>()->IsInteractable() ? "" : " disabled");
    }
};

// Level ids count from 0 and buttons from 1. With 0, 1 and 3 cleared, the gap is id 2: LevelBtn3
// is the orange one to play next, and LevelBtn4 stays locked although id 3 has a record.
TEST_F(TitleTest, LevelsOpenUpToTheFirstGapAndShowHowTheyWereCleared) {
    Clear(0);
    Clear(1, 1);
    Clear(3);
    OpenChapters();
    Press("Stage1/SelBtn");
    EXPECT_EQ(LookOf("Row1/LevelBtn1"), "UI_Btn_Bg_Blue LevelText StarsImg");
    EXPECT_EQ(LookOf("Row1/LevelBtn2"), "UI_Btn_Bg_Blue LevelText CheckImg");
    EXPECT_EQ(LookOf("Row1/LevelBtn3"), "UI_Btn_Bg_Orange LevelText");
    EXPECT_EQ(LookOf("Row1/LevelBtn4"), "UI_Btn_Bg_Blue LockImg disabled");
    EXPECT_EQ(LookOf("Row2/LevelBtn3"), "UI_Btn_Bg_Blue RewardImg disabled");
}

TEST_F(TitleTest, AStageOpensOnThePageOfItsNextLevelOrOnItsLast) {
    int cleared = 0;
    // The count of cleared levels carries over from case to case, so the cases must ascend. After
    // 34 clears the next level is id 34, still on page 0; after 35 it is id 35, on page 1. After
    // 40 the stage has no next level, and the last page shows.
    for (const auto& [clears, page] : {std::pair{34, 0}, {35, 1}, {40, 1}}) {
        while (cleared < clears) {
            Clear(cleared++);
        }
        OpenChapters();
        Press("Stage1/SelBtn");
        EXPECT_EQ(Find("StagePageView")->Get<engine::Pager>()->CurrentPage(), page) << clears;
    }
}

TEST_F(TitleTest, AStageOpensWithTheLastStarThatItAsksForAndItsLevelsCanBeChosen) {
    for (int i = 0; i < 9; ++i) {
        Clear(i);
    }
    // The tenth level is cleared with a move too many, so ten clears give only nine stars, one
    // short of the 10 that the second stage asks for.
    Clear(9, 1);
    OpenChapters();
    EXPECT_EQ(TextOf("Stage1/NumStarsStateText"), "9/40");
    EXPECT_EQ(TextOf("Stage2/NumStarsText"), "10");
    Press("Stage2/SelBtn");
    EXPECT_FALSE(Find("StagePageView")->IsActive());

    // This clear brings the tenth star. The chapters are opened again to show it, and the same
    // press now leads to the levels.
    Clear(10);
    OpenChapters();
    EXPECT_EQ(TextOf("TopMenuUIs/NumStarsText"), "10");
    Press("Stage2/SelBtn");
    Tap(Find("Row1/LevelBtn1"));
    // The chosen level is the first of the second stage: level 0, stage 1, chapter 0.
    EXPECT_EQ(CGameInfoStorage::Inst().PlayLevelInfo()->LevelID(), CFactory::MakeUniqueLevelID(0, 1, 0));
}

TEST_F(TitleTest, RowsMissingFromTheEpisodeTableLeaveAnOpenStageWithoutAName) {
    // The tables are emptied before the scene loads, so the screen is built without any rows.
    CEpisodeInfoTable::Inst().ChapterInfoDict().clear();
    CEpisodeInfoTable::Inst().StageInfoDict().clear();
    CEpisodeInfoTable::Inst().LevelInfoDict().clear();
    OpenChapters();
    EXPECT_EQ(TextOf("Stage3/NameText"), "Unknown");
    Press("Stage3/SelBtn");
    EXPECT_EQ(TextOf("LevelTopMenuUIs/LevelText"), "<color=#ffc800>Unknown</color>\n<size=30>Unknown</size>");
    EXPECT_EQ(LookOf("Row1/LevelBtn3"), "UI_Btn_Bg_Blue LockImg disabled");
}

TEST_F(TitleTest, AFirstStartIsReportedOnceHoweverOftenTheTitleShows) {
    CCommonAppInfoStorage::Inst().SetIsFirstStart(true);
    OpenChapters();
    OpenChapters();
    for (const char* name : {"Launch", "Splash", "user"}) {
        const auto is_it = [&](const auto& event) { return event.service == "events" && event.name == name; };
        // The count runs over everything recorded in both openings, so it catches a missing report
        // as well as a repeated one.
        EXPECT_EQ(std::ranges::count_if(engine::local::RecordedEvents(), is_it), 1) << name;
    }
}

using LevelModeCorrectorTest = test::SceneTest;

TEST_F(LevelModeCorrectorTest, TheSpriteFollowsTheMode) {
    CStrTable::Inst().AddEnumStr(ELevelMode::EASY, "UI_Coin");
    CStrTable::Inst().AddEnumStr(ELevelMode::HARD, "UI_Star");
    const engine::Object* object = BuildUI(R"({"components": {"Image": {},
        "CLevelModeCorrector": {"basePath": "Images/UI/Mode", "levelMode": 0}}})");
    // The first sprite is looked at after some frames have run, whereas SetLevelMode has to change
    // it at once, with no frame in between.
    RunFrames();
    EXPECT_EQ(object->Get<engine::Image>()->GetSprite()->Name(), "UI_Coin");
    object->Get<CLevelModeCorrector>()->SetLevelMode(ELevelMode::HARD);
    EXPECT_EQ(object->Get<engine::Image>()->GetSprite()->Name(), "UI_Star");
}

}  // namespace
