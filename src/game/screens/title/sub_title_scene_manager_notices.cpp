// What the title scene reports and offers when it begins.
#include "foundation/scene/deferred_calls.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/config/proj_info_table.h"
#include "game/core/records/app_info_storage.h"
#include "game/screens/helpers/alerts.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/title/sub_title_scene_manager.h"
#include "platform/host/device.h"

// The flag is cleared on the way through, so a later call returns at the check and sends nothing,
// the app-open log included.
void CSubTitleSceneManager::SendFirstStartLogs() {
    auto& oStorage = CCommonAppInfoStorage::Inst();
    if (!oStorage.IsFirstStart()) {
        return;
    }
    LogFunc::SendLaunchLog();
    LogFunc::SendSplashLog();
    LogFunc::SendUserLog();
    oStorage.SetIsFirstStart(false);
    LogFunc::SendIAppOpen();
}

void CSubTitleSceneManager::HandleFirstPlay() {
    auto& oStorage = CCommonAppInfoStorage::Inst();
    // Changed before the save, so that the saved record already says the first play is over.
    oStorage.AppInfo().SetIsFirstPlay(false);
    oStorage.SaveAppInfo();
    if (CAppInfoStorage::Inst().IsCloseAgreePopup()) {
        LogFunc::SendAgreeLog();
    }
}

// Once in a run of the app.
void CSubTitleSceneManager::OfferUpdate() {
    if (CAppInfoStorage::Inst().IsIgnoreUpdate() || !CCommonAppInfoStorage::Inst().IsNeedUpdate()) {
        return;
    }
    // Set now and not when the popup is answered: a second call before the late one has run then
    // returns above, and no second popup is queued. It also holds when the player declines.
    CAppInfoStorage::Inst().SetIsIgnoreUpdate(true);
    CExtension::ExLateCallFunc(this, [](engine::Component*) {
        Func::ShowUpdatePopup([](CAlertPopup*, bool a_bIsOK) {
            if (a_bIsOK) {
                engine::device::OpenUrl(CProjInfoTable::Inst().ProjInfo().m_oStoreURL);
            }
        });
    });
}
