#include "framework/boot/agree_scene_manager.h"

#include "foundation/define/resources.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/config/proj_info_table.h"

engine::Routine CAgreeSceneManager::OnStart() {
    co_await WaitStage();
    Unload(KCDefine::B_SCENE_N_SETUP);
    // Though it is a sub scene, its popup takes input, and the new overlays have to be laid out.
    SetupRootScene();

    co_await WaitStage();
    CCommonAppInfoStorage& oStorage = CCommonAppInfoStorage::Inst();
    if (oStorage.AppInfo().IsAgree() || !oStorage.IsNeedAgree(oStorage.CountryCode())) {
        LoadNextScene();
    } else if (oStorage.CountryCode() == "KR") {
        ShowNormAgreePopup(CResManager::Inst().TakeText(KCDefine::AS_DATA_P_SERVICES, ".txt"),
                           CResManager::Inst().TakeText(KCDefine::AS_DATA_P_PRIVACY, ".txt"));
    } else {
        ShowEUAgreePopup(CProjInfoTable::Inst().ServicesURL(), CProjInfoTable::Inst().PrivacyURL());
    }
}

void CAgreeSceneManager::LoadNextScene() {
    CCommonAppInfoStorage::Inst().AppInfo().SetIsAgree(true);
    CCommonAppInfoStorage::Inst().SaveAppInfo();
    HandOver(EStartSceneEvent::LOAD_LATE_SETUP_SCENE, KCDefine::B_SCENE_N_LATE_SETUP);
}
