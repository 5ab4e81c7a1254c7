/*
 * Counts the launch when the scene is created, then loads the listed sprite atlases and sets the
 * sound limits before handing over to the setup scene. Setup reads both collections once, so
 * entries must be in them before it runs. Step events of the boot reach the derived class through
 * OnMessage.
 */
#include "framework/boot/start_scene_manager.h"

#include "foundation/define/resources.h"
#include "foundation/values/collections.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/res_manager.h"
#include "framework/data/snd_manager.h"

void CStartSceneManager::OnCreate() {
    CBootSceneManager::OnCreate();
    if (IsInit()) {
        CExtension::ExAddVal(m_oSpriteAtlasList, KCDefine::U_ASSET_P_G_SPRITE_ATLAS_01);
        CCommonAppInfoStorage::Inst().AddAppRunningTimes(1);
        CCommonAppInfoStorage::Inst().SaveAppInfo();
    }
}

void CStartSceneManager::OnMessage(std::string_view a_oName, const std::any& a_oParams) {
    if (a_oName == MSG_START_SCENE_EVENT) {
        // Throws std::bad_any_cast if the parameter holds another type than EStartSceneEvent.
        OnReceiveStartSceneEvent(std::any_cast<EStartSceneEvent>(a_oParams));
    }
}

engine::Routine CStartSceneManager::OnStart() {
    co_await WaitStage();
    Setup();
    co_await WaitStage();
    HandOver(EStartSceneEvent::LOAD_SETUP_SCENE, KCDefine::B_SCENE_N_SETUP);
}

void CStartSceneManager::Setup() {
    for (const std::string& oPath : m_oSpriteAtlasList) {
        CResManager::Inst().LoadSpriteAtlas(oPath);
    }
    for (const auto& [oPath, nNumSnds] : m_oMaxNumDuplicateFXSndsDict) {
        CSndManager::Inst().SetMaxNumDuplicateFXSnds(oPath, nNumSnds);
    }
}
