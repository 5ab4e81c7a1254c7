/*
 * Builds alerts and toasts from string table texts. The fixed messages are constant objects that
 * hold a key and, when called, look up the text and go through the two ShowAlertPopup overloads to
 * the popup itself. The service handlers choose between a success and a failure object and call
 * the one chosen.
 */
#include "game/screens/helpers/alerts.h"

#include "foundation/define/templates.h"
#include "framework/core/scene_manager.h"
#include "framework/data/tables/str_table.h"
#include "framework/ui/toast_popup_manager.h"
#include "game/screens/helpers/sub_popups.h"

namespace Func {

void ShowAlertPopup(const CAlertPopup::STParams& a_stParams,
                    const CAlertPopup::STCallbackParams& a_stCallbackParams) {
    // The initializer holds the parameters by reference, so it must run before this call returns.
    ShowPopup<CAlertPopup>("AlertPopup", KCDefine::U_OBJ_P_G_ALERT_POPUP, CSceneManager::ScreenPopupUIs(),
                           [&](CAlertPopup* a_oPopup) { a_oPopup->Init(a_stParams, a_stCallbackParams); });
}

void ShowAlertPopup(const std::string& a_oMsg, AlertCallback a_oCallback, bool a_bIsEnableCancelBtn) {
    const CStrTable& oStrs = CStrTable::Inst();
    ShowAlertPopup(
        {oStrs.GetStr(KDefine::ST_KEY_COMMON_NOTI_TEXT), a_oMsg, oStrs.GetStr(KDefine::ST_KEY_COMMON_OK_TEXT),
         a_bIsEnableCancelBtn ? oStrs.GetStr(KDefine::ST_KEY_COMMON_CANCEL_TEXT) : ""},
        {std::move(a_oCallback)});
}

void STMsgPopup::operator()(AlertCallback a_oCallback) const {
    // The text is looked up at each call, so the alert follows whatever language the table holds
    // by then.
    ShowAlertPopup(CStrTable::Inst().GetStr(m_oKey), std::move(a_oCallback), m_bIsEnableCancelBtn);
}

void OnLogin(CFirebaseManager*, bool a_bIsSuccess, AlertCallback a_oCallback) {
    (a_bIsSuccess ? ShowLoginSuccessPopup : ShowLoginFailPopup)(std::move(a_oCallback));
}

void OnLogout(CFirebaseManager*, bool a_bIsSuccess, AlertCallback a_oCallback) {
    (a_bIsSuccess ? ShowLogoutSuccessPopup : ShowLogoutFailPopup)(std::move(a_oCallback));
}

void OnSaveUserInfo(CFirebaseManager*, bool a_bIsSuccess, AlertCallback a_oCallback) {
    (a_bIsSuccess ? ShowSaveSuccessPopup : ShowSaveFailPopup)(std::move(a_oCallback));
}

void OnLoadUserInfo(CFirebaseManager*, const std::string&, bool a_bIsSuccess, AlertCallback a_oCallback) {
    (a_bIsSuccess ? ShowLoadSuccessPopup : ShowLoadFailPopup)(std::move(a_oCallback));
}

void OnPurchaseProduct(CPurchaseManager*, const std::string&, bool a_bIsSuccess, AlertCallback a_oCallback) {
    (a_bIsSuccess ? ShowPurchaseSuccessPopup : ShowPurchaseFailPopup)(std::move(a_oCallback));
}

void OnRestoreProducts(CPurchaseManager*, const std::vector<engine::Product>&, bool a_bIsSuccess,
                       AlertCallback a_oCallback) {
    (a_bIsSuccess ? ShowRestoreSuccessPopup : ShowRestoreFailPopup)(std::move(a_oCallback));
}

void ShowToastPopup(CToastPopup::STParams a_stParams, engine::Vec3 a_stPos) {
    constexpr float fDefDuration = 2;
    // The parameters came by value, so the default is filled into this copy alone: 0 becomes 2,
    // while 0.5 stays.
    a_stParams.m_fDuration = a_stParams.m_fDuration > 0 ? a_stParams.m_fDuration : fDefDuration;
    CToastPopupManager::Inst().Show(a_stParams, a_stPos);
}

}  // namespace Func
