#include "framework/data/res_manager.h"

#include <gmock/gmock.h>

#include "foundation/define/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/render/font.h"
#include "platform/render/sprite.h"
#include "support/app/scene_test.h"

namespace {

using ResManagerTest = test::SceneTest;
using testing::ElementsAre;

// The game goes on without what it cannot find, so the loss is named once, by the file that was looked for.
TEST_F(ResManagerTest, AMissingAssetIsLoggedOnceByItsFile) {
    CResManager& oManager = CResManager::Inst();
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(oManager.GetRes<engine::Sprite>("Images/NoSuch"));
        EXPECT_FALSE(oManager.GetRes<engine::AudioClip>("Sounds/NoSuch"));
        EXPECT_FALSE(oManager.GetRes<engine::Font>("Fonts/NoSuch"));
        EXPECT_FALSE(oManager.GetRes<engine::TextAsset>("Tables/NoSuch"));
        oManager.RemoveRes<engine::Sprite>("Images/NoSuch", true);
    }
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Images/NoSuch.svg: there is no such asset", "Sounds/NoSuch.wav: there is no such asset",
                    "Fonts/NoSuch.json: there is no such asset",
                    "Tables/NoSuch: there is no Tables/NoSuch.txt, Tables/NoSuch.csv, Tables/NoSuch.json, or "
                    "Tables/NoSuch.bytes"));
}

// A sprite is asked for by its name, which stands for a file in the folder of any atlas.
TEST_F(ResManagerTest, ASpriteNameThatNoAtlasHoldsNamesTheFilesThatItMayStandFor) {
    CResManager& oManager = CResManager::Inst();
    oManager.LoadSpriteAtlas(KCDefine::U_ASSET_P_G_SPRITE_ATLAS_01);
    oManager.LoadSpriteAtlas("SpriteAtlases/Global/G_SpriteAtlas_02");
    EXPECT_TRUE(oManager.GetRes<engine::Sprite>("GS_Target"));
    EXPECT_FALSE(oManager.GetRes<engine::Sprite>("GS_NoSuch"));
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("GS_NoSuch: no atlas holds this picture, and there is no Images/UI/GS_NoSuch.svg, "
                    "Images/Board/GS_NoSuch.svg, or GS_NoSuch.svg"));
}

}  // namespace
