#pragma once

#include "foundation/callbacks.h"
#include "framework/core/posting_singleton.h"
#include "framework/services/log_data.h"

// The services that come with the engine and the phone. This build switches the engine's analytics off, and
// its platform has no account to sign in with.
class CServicesManager : public CPostingSingleton<CServicesManager> {
public:
    using ResultCallback = std::function<void(CServicesManager*, bool)>;
    using LogoutCallback = std::function<void(CServicesManager*)>;

    struct STCallbackParams {
        ResultCallback m_oCallback;
    };

    void Init(const STCallbackParams& a_stCallbackParams);
    bool IsInit() const { return m_bIsInit; }

    void SetAnalyticsUserID(const std::string& /*a_oID*/) {}
    void SendLog(const std::string& /*a_oName*/, const CLogDataDict& /*a_oDataDict*/ = {}) {}
    void SendPurchaseLog(const engine::Product& /*a_oProduct*/, int /*a_nNumProducts*/) {}

    bool IsAppleLogin() const { return false; }
    std::string AppleUserID() const { return ""; }
    std::string AppleIDToken() const { return ""; }
    void UpdateAppleLoginState(const ResultCallback& a_oCallback) {
        CFunc::Dispatch(a_oCallback, this, false);
    }
    void LoginWithApple(const ResultCallback& a_oCallback) { CFunc::Dispatch(a_oCallback, this, false); }
    void LogoutWithApple(const LogoutCallback& a_oCallback) { CFunc::Dispatch(a_oCallback, this); }

private:
    STCallbackParams m_stCallbackParams;
    bool m_bIsInit = false;
};
