/*
 * Turns each request into a command name and one text for the native plugin: a single value goes
 * as plain text, several go as a JSON object. A callback is registered under the command's name,
 * and the answer finds it by that name. The requests for the store version, a review and a share
 * go past the plugin: the first gets a fixed answer later, the second opens the store page and the
 * third uses the share service, whose answer is posted before it reaches the callback.
 */
#include "framework/native/app_msg_sender.h"

#include <tsl/ordered_map.h>

#include "foundation/serialization/conversions.h"
#include "foundation/values/format.h"
#include "foundation/values/labels.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/data/config/proj_info_table.h"
#include "platform/host/device.h"
#include "platform/services/services.h"

namespace {

// The numbers are the positions of the arguments in MakeMailBody, so a field that is added or
// moved must change in both places.
constexpr const char* MAIL_FMT =
    "App: {0}\nVersion: {1}\nPlatform: {2}\nProcessor: {3}\nGraphics: {4} [{5}]\nOS: {6}\nUserID: {7}\n\n"
    "Please enter your inquiry:\n{8}";

// The map keeps the order in which the fields are written. It holds only texts, so callers format
// their numbers first.
std::string ToJSON(const tsl::ordered_map<std::string, std::string>& a_oDataDict) {
    return CExtension::ExToJSONStr(a_oDataDict);
}

std::string MakeMailBody(const std::string& a_oMsg) {
    const CProjInfoTable& oProject = CProjInfoTable::Inst();
    CCommonAppInfoStorage& oStorage = CCommonAppInfoStorage::Inst();
    const engine::SystemInfo stSystem = engine::device::GetSystemInfo();
    // The version text depends on the user's type as well as on the build.
    const std::string oVer = CAccess::GetVerStr(oProject.ProjInfo().m_stBuildVer.m_oVer,
                                                CCommonUserInfoStorage::Inst().UserInfo().UserType());

    // The device ID fills the UserID line, and the user's own text comes last.
    return CFunc::Format(MAIL_FMT, oProject.ShortProductName(), oVer, oStorage.Platform(), stSystem.processor,
                         stSystem.graphics_name, stSystem.graphics_type, stSystem.operating_system,
                         oStorage.AppInfo().DeviceID(), a_oMsg);
}

}  // namespace

void CAppMsgSender::SendAppMsg(const std::string& a_oCmd, const std::string& a_oMsg,
                               MsgCallback a_oCallback) {
    // Registered before the command goes out, so that an answer which comes at once finds it. An
    // empty callback is not registered, since it would hold the command's place: the receiver
    // keeps the first entry for a name, and a later callback would not be stored until that one is
    // gone.
    if (a_oCallback) {
        CDeviceMsgReceiver::Inst().AddCallback(a_oCmd, std::move(a_oCallback));
    }
    engine::GetServices().native->HandleAppMsg(a_oCmd, a_oMsg);
}

void CAppMsgSender::SendGetDeviceIDMsg(MsgCallback a_oCallback) {
    SendAppMsg("GetDeviceID", "", std::move(a_oCallback));
}

void CAppMsgSender::SendGetCountryCodeMsg(MsgCallback a_oCallback) {
    SendAppMsg("GetCountryCode", "", std::move(a_oCallback));
}

void CAppMsgSender::SendSetEnableAdsTrackingMsg(bool a_bIsEnable) {
    SendAppMsg("SetEnableAdsTracking", CFunc::Format("{0}", a_bIsEnable));
}

void CAppMsgSender::SendIndicatorMsg(bool a_bIsShow) {
    SendAppMsg("Indicator", CFunc::Format("{0}", a_bIsShow));
}

void CAppMsgSender::SendMailMsg(const std::string& a_oRecipient, const std::string& a_oTitle,
                                const std::string& a_oMsg) {
    SendAppMsg("Mail",
               ToJSON({{"Recipient", a_oRecipient}, {"Title", a_oTitle}, {"Msg", MakeMailBody(a_oMsg)}}));
}

void CAppMsgSender::SendShowAlertMsg(const std::string& a_oTitle, const std::string& a_oMsg,
                                     const std::string& a_oOKBtnText, const std::string& a_oCancelBtnText,
                                     MsgCallback a_oCallback) {
    // The field names are what the plugin reads, so they must change together with it.
    const std::string oMsg = ToJSON({{"Title", a_oTitle},
                                     {"Msg", a_oMsg},
                                     {"OKBtnText", a_oOKBtnText},
                                     {"CancelBtnText", a_oCancelBtnText}});
    SendAppMsg("ShowAlert", oMsg, std::move(a_oCallback));
}

void CAppMsgSender::SendShowToastMsg(const std::string& a_oMsg) {
    SendAppMsg("ShowToast", a_oMsg);
}

void CAppMsgSender::SendVibrateMsg(EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fDuration,
                                   float a_fIntensity) {
    // The enums travel as their numbers, so renumbering their members changes what the plugin is
    // asked for. Duration and intensity get two decimals: 0.5 is sent as "0.50".
    SendAppMsg("Vibrate", ToJSON({{"Type", CFunc::Format("{0:0}", static_cast<int>(a_eType))},
                                  {"Style", CFunc::Format("{0:0}", static_cast<int>(a_eStyle))},
                                  {"Duration", CFunc::Format("{0:0.00}", a_fDuration)},
                                  {"Intensity", CFunc::Format("{0:0.00}", a_fIntensity)}}));
}

void CAppMsgSender::SendGetStoreVerMsg(const std::string& /*a_oAppID*/, const std::string& a_oVer,
                                       float /*a_fTimeout*/, const MsgCallback& a_oCallback) {
    if (a_oCallback) {
        // The lambda holds copies of the callback and the version, because the caller's objects
        // may be gone when it runs. The answer has the form of a plugin's, a command name and a
        // JSON text, and hands back the version that was passed in, so a caller needs no separate
        // path for it.
        CExtension::ExLateCallFunc(this, [=](engine::Component*) {
            a_oCallback("GetStoreVer", ToJSON({{"Ver", a_oVer}, {"Result", "False"}}));
        });
    }
}

void CAppMsgSender::SendShowReviewMsg() {
    engine::device::OpenUrl(CProjInfoTable::Inst().ProjInfo().m_oStoreURL);
}

void CAppMsgSender::SendShareMsg(const std::string& a_oMsg, ShareCallback a_oCallback,
                                 const std::string& a_oFilePath) {
    // Stored before the share starts, so that it is in place however soon the answer comes. There
    // is room for one callback: a new share replaces the last.
    m_oShareCallback = std::move(a_oCallback);
    engine::GetServices().share->Share(a_oMsg, a_oFilePath,
                                       std::bind_front(&CAppMsgSender::HandleShareMsg, this));
}

void CAppMsgSender::HandleShareMsg(engine::ShareResult a_eResult, const std::string& a_oTarget) {
    // The result and the target are copied into the posted call, which may run after this method
    // has returned. The callback is read from the member only when that call runs.
    Post("AppMSShareMsgCallback", [=, this] { CFunc::Invoke(m_oShareCallback, a_eResult, a_oTarget); });
}
