/*
 * Loading an atlas collects the sprites of the folder that its JSON names, and fails with the
 * atlas file and the folder when there are none.
 */
#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/render/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SpriteAtlasTest = test::EngineTest;

TEST_F(SpriteAtlasTest, AnAtlasWhoseFolderHoldsNoPicturesIsRefusedByName) {
    AddAsset("Atlases/A.json", R"({"folder": "Images/NoSuch"})");
    EXPECT_THAT(
        [] { assets::Load<SpriteAtlas>("Atlases/A"); },
        testing::ThrowsMessage<Error>("Atlases/A.json: the folder \"Images/NoSuch\" holds no pictures"));
    // The same name now gets a folder with pictures: the earlier failure must not stick to it.
    AddAsset("Atlases/A.json", R"({"folder": "Images/Board"})");
    EXPECT_THAT(assets::Load<SpriteAtlas>("Atlases/A")->Sprites(), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace engine
