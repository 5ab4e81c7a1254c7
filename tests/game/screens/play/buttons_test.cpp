#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/play/sub_game_scene_manager.h"
#include "support/app/game_test.h"

namespace {

using PlayButtons = test::GameTest;

TEST_F(PlayButtons, LeaveTheBoardAloneOutsidePlay) {
    CUserInfoStorage::Inst().AddNumCoins(100);
    CGameInfoStorage::Inst().SetupPlayLevelInfo(9, EPlayMode::NORM, 0, 0);
    engine::scenes::Load(KCDefine::B_SCENE_N_GAME);
    RunFor(1);
    Pipeloom::CEngine* board = Find("Engine")->Get<Pipeloom::CEngine>();
    Press("HintBtn");
    const float progress = board->Progress();
    ASSERT_GT(progress, 0);

    board->FinishPlay();
    for (const char* button : {"HintBtn", "CancelBtn", "ResetBtn"}) {
        Press(button);
        EXPECT_EQ(board->Progress(), progress) << button;
    }
    EXPECT_EQ(CUserInfoStorage::Inst().UserInfo().NumCoins(), 50);
}

}  // namespace
