#include "game/screens/helpers/cloud_flows.h"

#include "foundation/define/services.h"
#include "foundation/serialization/conversions.h"
#include "game/screens/helpers/busy.h"
#include "game/screens/helpers/cloud_copy.h"

namespace Func {

void FirebaseLogin(CFirebaseManager::ResultCallback a_oCallback) {
    const auto oSignIn = [oAnswer = WhileBusy(std::move(a_oCallback))](CFacebookManager* a_oSender,
                                                                       bool a_bIsSuccess) {
        CFirebaseManager& oCloud = CFirebaseManager::Inst();
        a_bIsSuccess ? oCloud.LoginWithFacebook(a_oSender->AccessToken(), oAnswer) : oAnswer(&oCloud, false);
    };
    CFacebookManager::Inst().Login(KCDefine::U_PERMISSIONS_FACEBOOK, oSignIn);
}

void FirebaseLogout(CFirebaseManager::LogoutCallback a_oCallback) {
    CFacebookManager::Inst().Logout([oAnswer = WhileBusy(std::move(a_oCallback))](CFacebookManager*) {
        CFirebaseManager::Inst().Logout(oAnswer);
    });
}

void FacebookLogin(CFacebookManager::ResultCallback a_oCallback) {
    CFacebookManager::Inst().Login(KCDefine::U_PERMISSIONS_FACEBOOK, WhileBusy(std::move(a_oCallback)));
}

void FacebookLogout(CFacebookManager::LogoutCallback a_oCallback) {
    CFacebookManager::Inst().Logout(WhileBusy(std::move(a_oCallback)));
}

void SaveUserInfo(CFirebaseManager::ResultCallback a_oCallback) {
    const std::string oCopy = CFirebaseManager::Inst().IsLogin() ? MakeCloudCopy() : "";
    CFirebaseManager::Inst().SaveDB(Factory::MakeUserInfoNodes(), oCopy, WhileBusy(std::move(a_oCallback)));
}

void LoadUserInfo(CFirebaseManager::LoadCallback a_oCallback) {
    CFirebaseManager::Inst().LoadDB(Factory::MakeUserInfoNodes(), WhileBusy(std::move(a_oCallback)));
}

void SavePostItemInfos(const std::vector<STPostItemInfo>& a_oPostItemInfoList,
                       CFirebaseManager::ResultCallback a_oCallback) {
    CFirebaseManager::Inst().SaveDB(Factory::MakePostItemInfoNodes(),
                                    CExtension::ExToJSONStr(a_oPostItemInfoList, true),
                                    WhileBusy(std::move(a_oCallback)));
}

void LoadPostItemInfos(CFirebaseManager::LoadCallback a_oCallback) {
    CFirebaseManager::Inst().LoadDB(Factory::MakePostItemInfoNodes(), WhileBusy(std::move(a_oCallback)));
}

}  // namespace Func
