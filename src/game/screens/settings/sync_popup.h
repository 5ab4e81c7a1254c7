#pragma once

#include "foundation/define/templates.h"
#include "game/core/records/define/popups.h"
#include "game/screens/helpers/sub_popups.h"

class CFirebaseManager;

// Signs in and out, saves the progress to the cloud and loads it back. An answer that comes after it has gone
// is still applied.
class CSyncPopup : public CSubPopup {
public:
    void OnCreate() override;

protected:
    void SetupContents() override;

private:
    void UpdateUIsState();
    void OnTouchLoginBtn();
    void OnTouchLogoutBtn();
    void OnTouchSaveBtn();
    void OnTouchLoadBtn();

    static void OnLoadUserInfo(CFirebaseManager* a_oSender, const std::string& a_oJSONStr, bool a_bIsSuccess);
    static void OnReceiveLoadSuccessPopupResult(CAlertPopup* a_oSender, bool a_bIsOK);

    // Shown while signed in, and while signed out.
    engine::Handle<engine::Object> m_oLoginUIs;
    engine::Handle<engine::Object> m_oLogoutUIs;
};

namespace Func {

inline constexpr STPopupFactory<CSyncPopup> ShowSyncPopup{KDefine::G_OBJ_N_SYNC_POPUP,
                                                          KCDefine::U_OBJ_P_G_SYNC_POPUP};

}  // namespace Func
