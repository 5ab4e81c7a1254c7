#include "game/screens/settings/sync_popup.h"

#include "foundation/scene/deferred_calls.h"
#include "framework/core/nav_stack_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/core/scene_manager.h"
#include "framework/core/schedule_manager.h"
#include "framework/services/ads_manager.h"
#include "game/screens/helpers/alerts.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/helpers/cloud_flows.h"

namespace {

// On OK the request starts when the asking alert has gone: while it exists, the alert with the request's
// result would be dropped.
Func::AlertCallback AfterOK(std::function<void()> a_oRequest) {
    return [oRequest = std::move(a_oRequest)](CAlertPopup* a_oSender, bool a_bIsOK) {
        if (a_bIsOK) {
            a_oSender->SetIsIgnoreAni(true);
            a_oSender->SetDestroyCallback([oRequest](CComponent*) {
                CExtension::ExLateCallFunc(&CFirebaseManager::Inst(),
                                           [oRequest](engine::Component*) { oRequest(); });
            });
        }
    };
}

// Everything that is shown is rebuilt from the new records. The services' answers that wait in the main
// loop's queue stay: the flows that wait for them outlive the screens.
void ReloadTitle(engine::Component*) {
    CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_TITLE);
    CScheduleManager::Inst().ResetComponents();
    CNavStackManager::Inst().Reset();
    // It outlives the scene, and retries failed ads from the main loop.
    CScheduleManager::Inst().AddComponent(&CAdsManager::Inst());
}

}  // namespace

void CSyncPopup::OnCreate() {
    CSubPopup::OnCreate();
    m_oLoginUIs = CExtension::ExRequireChild(m_oContents, "LoginUIs");
    m_oLogoutUIs = CExtension::ExRequireChild(m_oContents, "LogoutUIs");
    HookBtn("LoginBtn", &CSyncPopup::OnTouchLoginBtn);
    HookBtn("LogoutBtn", &CSyncPopup::OnTouchLogoutBtn);
    HookBtn("LoadBtn", &CSyncPopup::OnTouchLoadBtn);
    HookBtn("SaveBtn", &CSyncPopup::OnTouchSaveBtn);
}

void CSyncPopup::SetupContents() {
    CSubPopup::SetupContents();
    UpdateUIsState();
    // A cloud that starts late signs the player in as it does.
    CFirebaseManager::Inst().CallWhenInit(
        engine::Guard(this, [this](CFirebaseManager*, bool) { UpdateUIsState(); }));
}

void CSyncPopup::UpdateUIsState() {
    m_oLoginUIs->SetActive(CFirebaseManager::Inst().IsLogin());
    m_oLogoutUIs->SetActive(!CFirebaseManager::Inst().IsLogin());
}

void CSyncPopup::OnTouchLoginBtn() {
    Func::FirebaseLogin(engine::Guard(this, [this](CFirebaseManager*, bool) { UpdateUIsState(); }));
}

void CSyncPopup::OnTouchLogoutBtn() {
    Func::FirebaseLogout(engine::Guard(this, [this](CFirebaseManager*) { UpdateUIsState(); }));
}

void CSyncPopup::OnTouchSaveBtn() {
    const auto oOnSaveUserInfo = [oRefresh = engine::Bind(this, &CSyncPopup::UpdateUIsState)](
                                     CFirebaseManager* a_oSender, bool a_bIsSuccess) {
        oRefresh();
        Func::OnSaveUserInfo(a_oSender, a_bIsSuccess, nullptr);
    };
    Func::ShowSavePopup(AfterOK([oOnSaveUserInfo] { Func::SaveUserInfo(oOnSaveUserInfo); }));
}

void CSyncPopup::OnTouchLoadBtn() {
    Func::ShowLoadPopup(AfterOK([] { Func::LoadUserInfo(OnLoadUserInfo); }));
}

void CSyncPopup::OnLoadUserInfo(CFirebaseManager*, const std::string& a_oJSONStr, bool a_bIsSuccess) {
    if (!a_bIsSuccess || a_oJSONStr.empty() ||
        !Func::ApplyCloudCopy(Func::CCloudCopy(a_oJSONStr), CFirebaseManager::Inst().UserID())) {
        Func::ShowLoadFailPopup();
        return;
    }
    Func::ShowLoadSuccessPopup(OnReceiveLoadSuccessPopupResult);
    // Only OK may close it, since that is what reloads the title.
    for (CAlertPopup* oAlert : CSceneManager::ScreenPopupUIs()->GetAllInChildren<CAlertPopup>()) {
        oAlert->SetIsIgnoreNavStackEvent(true);
    }
}

void CSyncPopup::OnReceiveLoadSuccessPopupResult(CAlertPopup*, bool a_bIsOK) {
    if (a_bIsOK) {
        CExtension::ExLateCallFunc(&CFirebaseManager::Inst(), ReloadTitle);
    }
}
