#pragma once

#include <any>
#include <map>
#include <vector>

#include "framework/core/posting_singleton.h"
#include "framework/services/log_data.h"
#include "platform/services/cloud.h"

// The cloud: its analytics, sign-in, database and crash reports. Each request is answered once, to its own
// callback, however many are under way; a request that cannot be made is answered at once.
class CFirebaseManager : public CPostingSingleton<CFirebaseManager> {
public:
    using ResultCallback = std::function<void(CFirebaseManager*, bool)>;
    using LogoutCallback = std::function<void(CFirebaseManager*)>;
    using LoadCallback = std::function<void(CFirebaseManager*, const std::string&, bool)>;

    struct STParams {
        // The defaults of a remote configuration, which this build does not have.
        std::map<std::string, std::any> m_oConfigDict;
    };

    struct STCallbackParams {
        ResultCallback m_oCallback;
    };

    // May be called again after a failure.
    void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
    bool IsInit() const { return m_bIsInit; }
    // Told, once, whether the cloud has started: at once when it has, else when its start is answered.
    void CallWhenInit(ResultCallback a_oCallback);

    void SetAnalyticsUserID(const std::string& a_oID);
    void SendLog(const std::string& a_oName, const CLogDataDict& a_oDataDict = {});
    void SendPurchaseLog(const engine::Product& a_oProduct, int a_nNumProducts);

    void SetCrashUserID(const std::string& a_oID);
    void SetCrashDatas(const CLogDataDict& a_oDataDict);

    bool IsLogin() const { return !UserID().empty(); }
    std::string UserID() const;
    // Anonymously.
    void Login(ResultCallback a_oCallback);
    void LoginWithFacebook(const std::string& a_oAccessToken, ResultCallback a_oCallback);
    void LoginWithCredential(const engine::Credential& a_oCredential, ResultCallback a_oCallback);
    void Logout(const LogoutCallback& a_oCallback);

    // The signed-in user's node below these.
    engine::CloudPath GetDB(const std::vector<std::string>& a_oNodeList) const;
    void LoadDB(const std::vector<std::string>& a_oNodeList, LoadCallback a_oCallback);
    void SaveDB(const std::vector<std::string>& a_oNodeList, const std::string& a_oJSONStr,
                ResultCallback a_oCallback);
    // Lands only while the node still holds the text that a load answered, `a_oPrevJSONStr`; when another
    // write has come between, it answers false as a failed write does.
    void SaveDB(const std::vector<std::string>& a_oNodeList, const std::string& a_oJSONStr,
                const std::string& a_oPrevJSONStr, ResultCallback a_oCallback);

    // Not available in this build: each fails at once, or is empty.
    void LoginWithApple(const std::string& a_oUserID, const std::string& a_oIDToken,
                        const ResultCallback& a_oCallback);
    void LoginWithGameCenter(const std::string& a_oAuthCode, const ResultCallback& a_oCallback);
    void LoadConfig(const ResultCallback& a_oCallback);
    std::string GetConfig(const std::string& /*a_oKey*/) const { return ""; }
    bool IsSetupDefConfigs() const { return false; }
    std::string MsgToken() const { return ""; }

private:
    static engine::EventParameters MakeParams(const CLogDataDict& a_oDataDict);

    void OnInit(const engine::TaskOf<bool>& a_oTask);
    void DoLogin(const std::function<engine::Task()>& a_oSignIn, ResultCallback a_oCallback);
    void DoSaveDB(const engine::Task& a_oWrite, ResultCallback a_oCallback);

    STCallbackParams m_stCallbackParams;
    std::vector<ResultCallback> m_oInitCallbackList;
    bool m_bIsInit = false;
};
