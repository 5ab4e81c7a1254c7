/*
 * Works through the permission list from the front: a permission that is already enabled, or the
 * answer to a request, comes back through OnReceivePermission, which drops the entry and checks
 * again. An empty list leads to the intro scene.
 */
#include "framework/boot/permission_scene_manager.h"

#include "foundation/device/device.h"
#include "framework/data/common/common_app_info_storage.h"

engine::Routine CPermissionSceneManager::OnStart() {
    co_await WaitStage();
    Unload(KCDefine::B_SCENE_N_LATE_SETUP);
    CheckPermission();
}

void CPermissionSceneManager::CheckPermission() {
    if (m_oPermissionList.empty()) {
        LoadNextScene();
    } else if (const std::string oNext = m_oPermissionList.front(); CAccess::IsEnablePermission(oNext)) {
        OnReceivePermission(oNext, true);
    } else {
        RequestPermission(oNext, engine::Bind(this, &CPermissionSceneManager::OnReceivePermission));
    }
}

void CPermissionSceneManager::OnReceivePermission(std::string a_oPermission, bool) {
    // Erases equal entries together: for A, B, A the answer on A leaves just B.
    std::erase(m_oPermissionList, a_oPermission);
    CheckPermission();
}

void CPermissionSceneManager::LoadNextScene() {
    CCommonAppInfoStorage& oStorage = CCommonAppInfoStorage::Inst();
    oStorage.SetupDeviceType();
    oStorage.SetupAdsID();
    oStorage.SetupStoreVer();
    HandOver(EStartSceneEvent::LOAD_INTRO_SCENE, KCDefine::B_SCENE_N_INTRO);
}
