/*
 * Ends the boot by choosing the scene the player lands in. OnStart drops the permission scene and
 * runs the Setup hook; LoadNextScene then makes its choice in a delayed call, from the name of the
 * scene the app awoke in.
 */
#include "framework/boot/intro_scene_manager.h"

#include <algorithm>

#include "foundation/scene/deferred_calls.h"
#include "framework/data/common/common_app_info_storage.h"

namespace {

constexpr float DELAY_NEXT_SCENE = 0.5f;

// A scene in this list is not returned to at the end. A boot scene left out of it would be loaded
// again when opened directly.
constexpr std::string_view BOOT_SCENE_NAMES[] = {
    KCDefine::B_SCENE_N_INIT,       KCDefine::B_SCENE_N_SPLASH, KCDefine::B_SCENE_N_START,
    KCDefine::B_SCENE_N_SETUP,      KCDefine::B_SCENE_N_AGREE,  KCDefine::B_SCENE_N_LATE_SETUP,
    KCDefine::B_SCENE_N_PERMISSION, KCDefine::B_SCENE_N_INTRO};

}  // namespace

engine::Routine CIntroSceneManager::OnStart() {
    co_await WaitStage();
    Unload(KCDefine::B_SCENE_N_PERMISSION);
    Setup();
}

void CIntroSceneManager::LoadNextScene() {
    const auto oLoad = [](engine::Component*) {
        SetIsAwake(false);
        // Awaking in the start scene leads to the title, while awaking in a scene outside the list
        // leads back to that scene, and only then is the first-start mark cleared.
        if (std::ranges::count(BOOT_SCENE_NAMES, AwakeSceneName()) > 0) {
            LoadSingle(KCDefine::B_SCENE_N_TITLE);
        } else {
            CCommonAppInfoStorage::Inst().SetIsFirstStart(false);
            LoadSingle(AwakeSceneName());
        }
    };
    CExtension::ExLateCallFunc(this, oLoad, DELAY_NEXT_SCENE);
}
