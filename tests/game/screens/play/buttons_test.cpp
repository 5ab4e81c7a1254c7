/*
 * Drives the play scene by its buttons and by the menu files it is built from. One test takes a
 * hint during play, ends the play and presses the buttons again to see that neither the board nor
 * the coins change. The other renames one part at a time in a menu's file and loads the scene,
 * which must report the part and return to the title. In both, the level is set up before the
 * scene is loaded.
 */
#include <gmock/gmock.h>

#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/play/sub_game_scene_manager.h"
#include "platform/assets/asset.h"
#include "platform/storage/files.h"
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
    // With progress still at 0, a button that wrongly reset the board would go unnoticed below.
    ASSERT_GT(progress, 0);

    board->FinishPlay();
    for (const char* button : {"HintBtn", "CancelBtn", "ResetBtn"}) {
        Press(button);
        EXPECT_EQ(board->Progress(), progress) << button;
    }
    // The first hint took 50 of the 100 coins, and the press after the end took nothing more.
    EXPECT_EQ(CUserInfoStorage::Inst().UserInfo().NumCoins(), 50);
}

// Each is a part that the play scene's manager uses: without it, the level is named and leads back.
TEST_F(PlayButtons, AMenuWithoutAPartThatThePlaySceneUsesIsNamedAndLeadsBackToTheTitle) {
    const std::pair<std::string, std::string> kParts[] = {
        {"Prefabs/GameScene/GS_BottomMenu.json", "HintBtn"},
        {"Prefabs/GameScene/GS_BottomMenu.json", "CoinsImg"},
        {"Prefabs/GameScene/GS_TimeLimit.json", "GaugeUIs"},
    };
    for (const auto& [oFile, oPart] : kParts) {
        const std::string oOriginal = *engine::ReadFile(test::BuildDir() / "assets" / oFile);
        const std::string oName = "\"name\": \"" + oPart + '"';
        // The name is matched as text, spacing included, and a part that is not found would leave
        // the replacement below without a valid position.
        ASSERT_NE(oOriginal.find(oName), std::string::npos) << oPart;
        AddAsset(oFile,
                 std::string(oOriginal).replace(oOriginal.find(oName), oName.size(), "\"name\": \"Other\""));
        // Assets already loaded are let go, so that the scene is built from the changed file.
        engine::assets::UnloadUnused();
        CGameInfoStorage::Inst().SetupPlayLevelInfo(0, EPlayMode::NORM, 0, 0);
        engine::scenes::Load(KCDefine::B_SCENE_N_GAME);
        RunFor(2);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(
                                      testing::HasSubstr(oFile), testing::HasSubstr(oPart + " is missing"))));
        EXPECT_EQ(engine::scenes::Active()->Name(), KCDefine::B_SCENE_N_TITLE) << oPart;
        // The file is put back for the cases that follow: the third changes another file, and
        // would otherwise still meet a bottom menu without its CoinsImg.
        AddAsset(oFile, oOriginal);
        engine::assets::UnloadUnused();
    }
}

}  // namespace
