// Alerts and toasts, with their words from the string table. One alert shows at a time: a request while one
// is open is dropped, callback and all.
#pragma once

#include <vector>

#include "framework/ui/alert_popup.h"
#include "framework/ui/toast_popup.h"
#include "game/core/records/define/table_keys.h"
#include "platform/services/product.h"

class CFirebaseManager;
class CPurchaseManager;

namespace Func {

// Told whether it was OK. It runs on OK or Cancel only.
using AlertCallback = std::function<void(CAlertPopup*, bool)>;

void ShowAlertPopup(const CAlertPopup::STParams& a_stParams,
                    const CAlertPopup::STCallbackParams& a_stCallbackParams);
void ShowAlertPopup(const std::string& a_oMsg, AlertCallback a_oCallback = {},
                    bool a_bIsEnableCancelBtn = true);

// An alert with a fixed message; call it to show it.
struct STMsgPopup {
    const char* m_oKey;
    bool m_bIsEnableCancelBtn = false;

    void operator()(AlertCallback a_oCallback = {}) const;
};

inline constexpr STMsgPopup ShowQuitPopup{KDefine::ST_KEY_QUIT_P_MSG, true};
inline constexpr STMsgPopup ShowUpdatePopup{KDefine::ST_KEY_UPDATE_P_MSG, true};
inline constexpr STMsgPopup ShowLoadPopup{KDefine::ST_KEY_LOAD_P_MSG, true};
inline constexpr STMsgPopup ShowSavePopup{KDefine::ST_KEY_SAVE_P_MSG, true};

inline constexpr STMsgPopup ShowLoginSuccessPopup{KDefine::ST_KEY_COMMON_LOGIN_SUCCESS_MSG};
inline constexpr STMsgPopup ShowLoginFailPopup{KDefine::ST_KEY_COMMON_LOGIN_FAIL_MSG};
inline constexpr STMsgPopup ShowLogoutSuccessPopup{KDefine::ST_KEY_COMMON_LOGOUT_SUCCESS_MSG};
inline constexpr STMsgPopup ShowLogoutFailPopup{KDefine::ST_KEY_COMMON_LOGOUT_FAIL_MSG};
inline constexpr STMsgPopup ShowSaveSuccessPopup{KDefine::ST_KEY_COMMON_SAVE_SUCCESS_MSG};
inline constexpr STMsgPopup ShowSaveFailPopup{KDefine::ST_KEY_COMMON_SAVE_FAIL_MSG};
inline constexpr STMsgPopup ShowLoadSuccessPopup{KDefine::ST_KEY_COMMON_LOAD_SUCCESS_MSG};
inline constexpr STMsgPopup ShowLoadFailPopup{KDefine::ST_KEY_COMMON_LOAD_FAIL_MSG};
inline constexpr STMsgPopup ShowPurchaseSuccessPopup{KDefine::ST_KEY_COMMON_PURCHASE_SUCCESS_MSG};
inline constexpr STMsgPopup ShowPurchaseFailPopup{KDefine::ST_KEY_COMMON_PURCHASE_FAIL_MSG};
inline constexpr STMsgPopup ShowRestoreSuccessPopup{KDefine::ST_KEY_COMMON_RESTORE_SUCCESS_MSG};
inline constexpr STMsgPopup ShowRestoreFailPopup{KDefine::ST_KEY_COMMON_RESTORE_FAIL_MSG};

// Each shows the success or the failure of a service's answer.
void OnLogin(CFirebaseManager* a_oSender, bool a_bIsSuccess, AlertCallback a_oCallback);
void OnLogout(CFirebaseManager* a_oSender, bool a_bIsSuccess, AlertCallback a_oCallback);
void OnSaveUserInfo(CFirebaseManager* a_oSender, bool a_bIsSuccess, AlertCallback a_oCallback);
void OnLoadUserInfo(CFirebaseManager* a_oSender, const std::string& a_oJSONStr, bool a_bIsSuccess,
                    AlertCallback a_oCallback);
void OnPurchaseProduct(CPurchaseManager* a_oSender, const std::string& a_oProductID, bool a_bIsSuccess,
                       AlertCallback a_oCallback);
void OnRestoreProducts(CPurchaseManager* a_oSender, const std::vector<engine::Product>& a_oProductList,
                       bool a_bIsSuccess, AlertCallback a_oCallback);

// A duration of 0 or less stands for two seconds.
void ShowToastPopup(CToastPopup::STParams a_stParams, engine::Vec3 a_stPos = {});

}  // namespace Func
