/*
 * Signs the player in to the cloud, loads and saves data there, and sends events and crash
 * details. Init waits for a dependency check, whose result in m_bIsInit gates the rest. Cloud
 * calls return tasks: CTaskManager waits for them, and the continuation posts a function that
 * answers the caller. Loading and saving also need a login, because GetDB ends the path with the
 * user's ID. A login, load or save that is turned away still answers its callback, while logs and
 * user IDs sent too early are dropped.
 */
#include "framework/services/firebase_manager.h"

#include "foundation/callbacks.h"
#include "foundation/define/services.h"
#include "foundation/values/format.h"
#include "framework/core/task_manager.h"
#include "platform/base/contain.h"
#include "platform/services/services.h"

using CAccessExtension::ExIsComplete;
using engine::GetServices;

void CFirebaseManager::Init(const STParams& /*a_stParams*/, const STCallbackParams& a_stCallbackParams) {
    if (m_bIsInit) {
        CFunc::Dispatch(a_stCallbackParams.m_oCallback, this, true);
        return;
    }
    m_stCallbackParams = a_stCallbackParams;
    CTaskManager::Inst().WaitAsyncTask(GetServices().cloud->CheckDependencies(),
                                       engine::Bind(this, &CFirebaseManager::OnInit));
}

void CFirebaseManager::OnInit(const engine::TaskOf<bool>& a_oTask) {
    // Both must hold: the check ran to its end, and its answer was yes. The value is read only
    // after ExIsComplete has confirmed that there is one.
    m_bIsInit = ExIsComplete(a_oTask) && a_oTask.Value();
    Post("FirebaseMInitCallback", [this] {
        if (m_bIsInit) {
            GetServices().events->SetSessionTimeout(KCDefine::U_TIMEOUT_FIREBASE_SESSION);
            GetServices().events->SetCollectionEnabled(true);
        }
        CFunc::Invoke(m_stCallbackParams.m_oCallback, this, m_bIsInit);
        // The list is emptied first. After a failed check a callback may call CallWhenInit again,
        // which then adds to the new list and not to the one being walked.
        for (const ResultCallback& oCallback : std::exchange(m_oInitCallbackList, {})) {
            engine::Contain([&] { CFunc::Dispatch(oCallback, this, m_bIsInit); });
        }
    });
}

void CFirebaseManager::CallWhenInit(ResultCallback a_oCallback) {
    if (m_bIsInit) {
        CFunc::Dispatch(a_oCallback, this, true);
    } else {
        // This also happens after a failed Init. The callback then waits for the next Init and
        // hears its result, which may again be false.
        m_oInitCallbackList.push_back(std::move(a_oCallback));
    }
}

void CFirebaseManager::SetAnalyticsUserID(const std::string& a_oID) {
    if (m_bIsInit) {
        GetServices().events->SetUserId(a_oID);
    }
}

void CFirebaseManager::SendLog(const std::string& a_oName, const CLogDataDict& a_oDataDict) {
    if (m_bIsInit) {
        GetServices().events->LogEvent(a_oName, MakeParams(CFactory::MakeLogDataDict(a_oDataDict)));
    }
}

// One text parameter for each entry, in the dictionary's order.
engine::EventParameters CFirebaseManager::MakeParams(const CLogDataDict& a_oDataDict) {
    return {a_oDataDict.begin(), a_oDataDict.end()};
}

void CFirebaseManager::SendPurchaseLog(const engine::Product& a_oProduct, int a_nNumProducts) {
    using Events = engine::EventAnalytics;
    if (m_bIsInit) {
        GetServices().events->LogEvent(
            Events::kPurchase, {{Events::kItemId, a_oProduct.id},
                                {Events::kItemName, a_oProduct.title},
                                {Events::kCurrency, a_oProduct.currency},
                                {Events::kQuantity, CFunc::Format("{0:0}", a_nNumProducts)},
                                {Events::kPrice, CFunc::Format("{0:0}", CAccess::GetPrice(a_oProduct))},
                                {Events::kTransactionId, a_oProduct.transaction_id}});
    }
}

void CFirebaseManager::SetCrashUserID(const std::string& a_oID) {
    if (m_bIsInit) {
        GetServices().crashes->SetUserId(a_oID);
    }
}

void CFirebaseManager::SetCrashDatas(const CLogDataDict& a_oDataDict) {
    if (m_bIsInit) {
        // Entries are set one by one, so a key set earlier and absent from this dictionary is not
        // cleared here.
        for (const auto& [oKey, oVal] : a_oDataDict) {
            GetServices().crashes->SetKey(oKey, oVal);
        }
    }
}

std::string CFirebaseManager::UserID() const {
    return m_bIsInit ? GetServices().cloud->UserId() : "";
}

void CFirebaseManager::Login(ResultCallback a_oCallback) {
    // The sign-in is passed as a function and not as a task, so that none begins when DoLogin
    // turns the call away.
    DoLogin([] { return GetServices().cloud->SignInAnonymously(); }, std::move(a_oCallback));
}

void CFirebaseManager::LoginWithFacebook(const std::string& a_oAccessToken, ResultCallback a_oCallback) {
    LoginWithCredential({a_oAccessToken}, std::move(a_oCallback));
}

void CFirebaseManager::LoginWithCredential(const engine::Credential& a_oCredential,
                                           ResultCallback a_oCallback) {
    // Capturing by reference is enough, as DoLogin calls the function before it returns.
    DoLogin([&] { return GetServices().cloud->SignIn(a_oCredential); }, std::move(a_oCallback));
}

void CFirebaseManager::DoLogin(const std::function<engine::Task()>& a_oSignIn, ResultCallback a_oCallback) {
    if (!m_bIsInit || IsLogin()) {
        CFunc::Dispatch(a_oCallback, this, IsLogin());
        return;
    }
    CTaskManager::Inst().WaitAsyncTask(
        a_oSignIn(), engine::Guard(this, [this, oCallback = std::move(a_oCallback)](const engine::Task&) {
            // The outcome of the task is not looked at. What counts is whether a user is signed in
            // when the posted function runs.
            Post("FirebaseMLoginCallback",
                 [this, oCallback] { CFunc::Dispatch(oCallback, this, IsLogin()); });
        }));
}

void CFirebaseManager::Logout(const LogoutCallback& a_oCallback) {
    if (IsLogin()) {
        GetServices().cloud->SignOut();
    }
    CFunc::Dispatch(a_oCallback, this);
}

engine::CloudPath CFirebaseManager::GetDB(const std::vector<std::string>& a_oNodeList) const {
    // With the nodes users, an empty text and save, and the user ID u1, the path becomes users,
    // save, u1. The ID is added after the erase, so it is the last node.
    engine::CloudPath oPath = a_oNodeList;
    std::erase(oPath, "");
    oPath.push_back(UserID());
    return oPath;
}

void CFirebaseManager::LoadDB(const std::vector<std::string>& a_oNodeList, LoadCallback a_oCallback) {
    if (!IsLogin()) {
        CFunc::Dispatch(a_oCallback, this, "", false);
        return;
    }
    CTaskManager::Inst().WaitAsyncTask(
        GetServices().cloud->Read(GetDB(a_oNodeList)),
        engine::Guard(this,
                      [this, oCallback = std::move(a_oCallback)](const engine::TaskOf<std::string>& a_oTask) {
                          Post("FirebaseMLoadDBCallback", [this, oCallback, a_oTask] {
                              // The flag tells a failed read from a stored text that is empty,
                              // since both arrive as an empty text.
                              const bool bIsSuccess = ExIsComplete(a_oTask);
                              CFunc::Dispatch(oCallback, this, bIsSuccess ? a_oTask.Value() : "", bIsSuccess);
                          });
                      }));
}

void CFirebaseManager::SaveDB(const std::vector<std::string>& a_oNodeList, const std::string& a_oJSONStr,
                              ResultCallback a_oCallback) {
    if (!IsLogin()) {
        CFunc::Dispatch(a_oCallback, this, false);
        return;
    }
    DoSaveDB(GetServices().cloud->Write(GetDB(a_oNodeList), a_oJSONStr), std::move(a_oCallback));
}

void CFirebaseManager::SaveDB(const std::vector<std::string>& a_oNodeList, const std::string& a_oJSONStr,
                              const std::string& a_oPrevJSONStr, ResultCallback a_oCallback) {
    if (!IsLogin()) {
        CFunc::Dispatch(a_oCallback, this, false);
        return;
    }
    // The earlier text goes along in the same call, which leaves the comparison to the cloud. A
    // read here followed by a write would leave a gap in which another device could save.
    DoSaveDB(GetServices().cloud->WriteIf(GetDB(a_oNodeList), a_oJSONStr, a_oPrevJSONStr),
             std::move(a_oCallback));
}

// The write has already been requested when its task arrives here, so both ways of saving share
// the waiting and the answer.
void CFirebaseManager::DoSaveDB(const engine::Task& a_oWrite, ResultCallback a_oCallback) {
    CTaskManager::Inst().WaitAsyncTask(
        a_oWrite,
        engine::Guard(this, [this, oCallback = std::move(a_oCallback)](const engine::Task& a_oTask) {
            Post("FirebaseMSaveDBCallback",
                 [this, oCallback, a_oTask] { CFunc::Dispatch(oCallback, this, ExIsComplete(a_oTask)); });
        }));
}

void CFirebaseManager::LoginWithApple(const std::string& /*a_oUserID*/, const std::string& /*a_oIDToken*/,
                                      const ResultCallback& a_oCallback) {
    // Answers at once without starting a login, so a caller who waits for the result can go on.
    CFunc::Dispatch(a_oCallback, this, false);
}

void CFirebaseManager::LoginWithGameCenter(const std::string& /*a_oAuthCode*/,
                                           const ResultCallback& a_oCallback) {
    CFunc::Dispatch(a_oCallback, this, false);
}

void CFirebaseManager::LoadConfig(const ResultCallback& a_oCallback) {
    // The callback hears false straight away, and no configuration is requested from the cloud.
    CFunc::Dispatch(a_oCallback, this, false);
}
