#include <gtest/gtest.h>

#include "app/start.h"
#include "framework/core/scene_manager.h"
#include "platform/host/windowless_host.h"
#include "support/paths.h"

namespace {

// The game quits as it does when its window closes, and starts again in the same process: the second
// launch boots to the title as the first did, with nothing of the first's app state.
TEST(Relaunch, TheGameBootsToTheTitleAgainAfterItHasQuit) {
    for (int nLaunch = 0; nLaunch < 2; ++nLaunch) {
        SCOPED_TRACE(nLaunch);
        const test::TempDir oFolder;
        engine::WindowlessHost oHost({.app_id = "com.pipeloom.game",
                                      .data_dir = oFolder.Path() / "data",
                                      .services_dir = oFolder.Path() / "services",
                                      .asset_dirs = {test::BuildDir() / "assets"}});
        EXPECT_FALSE(CSceneManager::IsInit() || CSceneManager::IsAwake() || CSceneManager::IsAppQuit());
        app::Start(KCDefine::B_SCENE_N_INIT);
        for (int nFrame = 0; nFrame < 30 * 60 && !app::IsPlayable(); ++nFrame) {
            oHost.Frame();
        }
        EXPECT_EQ(CSceneManager::RootSceneName(), KCDefine::B_SCENE_N_TITLE);
        EXPECT_TRUE(app::IsPlayable());
    }
}

}  // namespace
