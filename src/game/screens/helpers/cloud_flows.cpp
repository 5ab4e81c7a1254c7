/*
 * Signs the player in and out and moves the player's copy and the post items to and from the
 * cloud. Login and logout callbacks wait in file-level fields, which Await fills before the
 * request and Answer reads; the full login and logout chain the social service's answer into the
 * cloud's request. Save and Load of the player's copy run as queued steps that carry their
 * callbacks along. The post items bypass that queue and rely on the previous text handed over with
 * each write.
 */
#include "game/screens/helpers/cloud_flows.h"

#include <nlohmann/json.hpp>

#include "foundation/callbacks.h"
#include "foundation/define/services.h"
#include "foundation/serialization/conversions.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/busy.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/helpers/cloud_copy_queue.h"
#include "game/screens/helpers/cloud_copy_source.h"
#include "game/screens/helpers/owed_cloud_copy.h"

namespace Func {
namespace {

constexpr const char* KEY_ROOT = "Root";

// Each login and logout keeps its caller's callback here until the answer. The indicator blocks the UI
// meanwhile, so one of each kind is under way at a time.
CFacebookManager::ResultCallback m_oFacebookLoginCallback;
CFacebookManager::LogoutCallback m_oFacebookLogoutCallback;
CFirebaseManager::ResultCallback m_oFirebaseLoginCallback;
CFirebaseManager::LogoutCallback m_oFirebaseLogoutCallback;

// A request keeps its caller's callback, and the screen is busy until the answer.
template <class TCallback>
void Await(TCallback& a_oField, TCallback a_oCallback) {
    // Both lines come before the request goes out, so one that answers at once finds its callback
    // in place and the indicator already up.
    CIndicatorManager::Inst().Show();
    a_oField = std::move(a_oCallback);
}

template <class TCallback, class... TArgs>
void Answer(TCallback& a_oCallback, TArgs... a_tArgs) {
    // The indicator closes first, so a callback that starts another request shows it anew and does
    // not have it closed again behind its back.
    CIndicatorManager::Inst().Close();
    CFunc::Invoke(a_oCallback, a_tArgs...);
}

void OnFacebookLogin(CFacebookManager* a_oSender, bool a_bIsSuccess) {
    Answer(m_oFacebookLoginCallback, a_oSender, a_bIsSuccess);
}

void OnFacebookLogout(CFacebookManager* a_oSender) {
    Answer(m_oFacebookLogoutCallback, a_oSender);
}

void OnFirebaseLogin(CFirebaseManager* a_oSender, bool a_bIsSuccess) {
    Answer(m_oFirebaseLoginCallback, a_oSender, a_bIsSuccess);
    // The caller is answered before the payment is queued, so a Save or Load that its callback
    // asks for goes ahead of the payment.
    if (a_bIsSuccess) {
        ReadAndPayOwedCloudCopy(nullptr);
    }
}

void OnFirebaseLogout(CFirebaseManager* a_oSender) {
    Answer(m_oFirebaseLogoutCallback, a_oSender);
}

// The indicator stays up for the cloud's step. Without the social login, the cloud's is not tried.
void OnFirebaseFacebookLogin(CFacebookManager* a_oSender, bool a_bIsSuccess) {
    CFirebaseManager& oCloud = CFirebaseManager::Inst();
    a_bIsSuccess ? oCloud.LoginWithFacebook(a_oSender->AccessToken(), OnFirebaseLogin)
                 : OnFirebaseLogin(&oCloud, false);
}

// The social logout reports no success or failure, so the cloud's logout follows whatever came of
// it.
void OnFirebaseFacebookLogout(CFacebookManager*) {
    CFirebaseManager::Inst().Logout(OnFirebaseLogout);
}

}  // namespace

void FirebaseLogin(CFirebaseManager::ResultCallback a_oCallback) {
    Await(m_oFirebaseLoginCallback, std::move(a_oCallback));
    CFacebookManager::Inst().Login(KCDefine::U_PERMISSIONS_FACEBOOK, OnFirebaseFacebookLogin);
}

void FirebaseLogout(CFirebaseManager::LogoutCallback a_oCallback) {
    Await(m_oFirebaseLogoutCallback, std::move(a_oCallback));
    CFacebookManager::Inst().Logout(OnFirebaseFacebookLogout);
}

void FacebookLogin(CFacebookManager::ResultCallback a_oCallback) {
    Await(m_oFacebookLoginCallback, std::move(a_oCallback));
    CFacebookManager::Inst().Login(KCDefine::U_PERMISSIONS_FACEBOOK, OnFacebookLogin);
}

void FacebookLogout(CFacebookManager::LogoutCallback a_oCallback) {
    Await(m_oFacebookLogoutCallback, std::move(a_oCallback));
    CFacebookManager::Inst().Logout(OnFacebookLogout);
}

void SaveUserInfo(CFirebaseManager::ResultCallback a_oCallback) {
    QueueCloudCopyStep([oAnswer = WhileBusy(std::move(a_oCallback))](const std::function<void()>& a_oEnd) {
        CFirebaseManager& oCloud = CFirebaseManager::Inst();
        // Checked when the step's turn comes, not when it is queued, since the player may have
        // signed out while earlier steps ran.
        if (!oCloud.IsLogin()) {
            a_oEnd();
            oAnswer(&oCloud, false);
            return;
        }
        const CCloudCopy oCopy(MakeCloudCopy());
        NoteCloudCopySent(oCopy);
        CUserInfoStorage::Inst().SaveUserInfo();
        // No previous text goes along, unlike in SavePostItemsNode, so the write does not depend
        // on what the node held. The account is captured now because another may be signed in by
        // the time the answer comes.
        oCloud.SaveDB(Factory::MakeUserInfoNodes(), oCopy.JSONStr(),
                      [oAnswer, a_oEnd, oCopy, oAccount = oCloud.UserID()](CFirebaseManager* a_oSender,
                                                                           bool a_bIsSuccess) {
                          // If account A sent the copy and B is signed in at the answer, nothing
                          // is settled and A's purchases stay owed, yet the caller still hears
                          // that the write succeeded. Otherwise both notes change the record in
                          // memory and one save stores them together.
                          if (a_bIsSuccess && a_oSender->UserID() == oAccount) {
                              SettleOwedPurchases(oAccount, oCopy.HeldPurchases());
                              NoteCloudCopyHeld(oAccount, oCopy);
                              CUserInfoStorage::Inst().SaveUserInfo();
                          }
                          a_oEnd();
                          oAnswer(a_oSender, a_bIsSuccess);
                      });
    });
}

void LoadUserInfo(CFirebaseManager::LoadCallback a_oCallback) {
    QueueCloudCopyStep([oAnswer = WhileBusy(std::move(a_oCallback))](const std::function<void()>& a_oEnd) {
        CFirebaseManager::Inst().LoadDB(
            Factory::MakeUserInfoNodes(),
            [oAnswer, a_oEnd](CFirebaseManager* a_oSender, const std::string& a_oJSONStr, bool a_bIsSuccess) {
                // Ending the step only schedules the next one, so the callback below can still
                // apply the text to the records before a later step makes a copy of them.
                a_oEnd();
                oAnswer(a_oSender, a_oJSONStr, a_bIsSuccess);
            });
    });
}

// The list takes the place of the node's Root in what was read, and the node's other keys, such as the
// claims of the player's phones, stay. What is not an object is written over whole.
void SavePostItemInfos(const std::vector<STPostItemInfo>& a_oPostItemInfoList,
                       CFirebaseManager::ResultCallback a_oCallback) {
    // The list is turned into text before the read starts, so later changes to the caller's vector
    // do not reach the write.
    LoadPostItemInfos(
        [oList = CExtension::ExToJSONStr(a_oPostItemInfoList, true), oCallback = std::move(a_oCallback)](
            CFirebaseManager* a_oSender, const std::string& a_oJSONStr, bool a_bIsSuccess) {
            if (!a_bIsSuccess) {
                CFunc::Dispatch(oCallback, a_oSender, false);
                return;
            }
            // Parsing does not throw here: an empty or malformed text gives a discarded value,
            // which the next line swaps for an empty object.
            nlohmann::ordered_json oNode = nlohmann::ordered_json::parse(a_oJSONStr, nullptr, false);
            oNode = oNode.is_object() ? oNode : nlohmann::ordered_json::object();
            // With a node of {"Root": [1], "Other": 2} and a list of [3], the result is {"Root":
            // [3], "Other": 2}. The list's own text is parsed strictly and must have a Root, or
            // this throws.
            oNode[KEY_ROOT] = nlohmann::ordered_json::parse(oList).at(KEY_ROOT);
            // The text goes along exactly as it was read, not as parsed and dumped again, since
            // the write lands only while the node still holds it.
            SavePostItemsNode(oNode.dump(), a_oJSONStr, oCallback);
        });
}

void SavePostItemsNode(const std::string& a_oJSONStr, const std::string& a_oPrevJSONStr,
                       CFirebaseManager::ResultCallback a_oCallback) {
    CFirebaseManager::Inst().SaveDB(Factory::MakePostItemInfoNodes(), a_oJSONStr, a_oPrevJSONStr,
                                    WhileBusy(std::move(a_oCallback)));
}

void LoadPostItemInfos(CFirebaseManager::LoadCallback a_oCallback) {
    CFirebaseManager::Inst().LoadDB(Factory::MakePostItemInfoNodes(), WhileBusy(std::move(a_oCallback)));
}

}  // namespace Func
