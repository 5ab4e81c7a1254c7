#include "framework/boot/agree_scene_manager.h"

#include "foundation/define/resources.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/config/proj_info_table.h"
#include "platform/base/utf8.h"

namespace {

// The player must never be asked to agree to a blank or garbled text. One cut between two characters reads as
// a shorter text, and cannot be told from it.
std::string TakeConsentText(const std::string& a_oFilePath) {
    const auto oText = CResManager::Inst().TakeTextAsset(a_oFilePath, ".txt");
    if (oText->Bytes().find_first_not_of(" \t\r\n") == std::string::npos) {
        throw engine::Error(oText->FileName() + ": the text is empty");
    }
    if (!engine::IsUtf8(oText->Bytes())) {
        throw engine::Error(oText->FileName() + ": the text is not UTF-8");
    }
    return oText->Bytes();
}

}  // namespace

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
        ShowNormAgreePopup(TakeConsentText(KCDefine::AS_DATA_P_SERVICES),
                           TakeConsentText(KCDefine::AS_DATA_P_PRIVACY));
    } else {
        ShowEUAgreePopup(CProjInfoTable::Inst().ServicesURL(), CProjInfoTable::Inst().PrivacyURL());
    }
}

void CAgreeSceneManager::LoadNextScene() {
    CCommonAppInfoStorage::Inst().AppInfo().SetIsAgree(true);
    CCommonAppInfoStorage::Inst().SaveAppInfo();
    HandOver(EStartSceneEvent::LOAD_LATE_SETUP_SCENE, KCDefine::B_SCENE_N_LATE_SETUP);
}
