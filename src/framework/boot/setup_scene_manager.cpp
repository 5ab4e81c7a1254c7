/*
 * Runs the setup stage of the boot: table settings go to the engine, the overlays and the timer
 * object are made, then two native requests are sent one after the other. Both answers arrive at
 * OnReceiveDeviceMsg, and the handler of the first sends the second request, so the country code
 * is handled after the device ID has been saved. The second handler marks the setup as done and
 * hands over; without its answer the boot stays in this scene.
 */
#include "framework/boot/setup_scene_manager.h"

#include <algorithm>

#include "foundation/define/templates.h"
#include "foundation/device/device.h"
#include "foundation/values/text.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/tables/val_table.h"
#include "framework/native/app_msg_sender.h"

namespace {

constexpr const char* UNKNOWN = "Unknown";

void ApplyDeviceSettings(const CValTable& a_oValTable) {
    // The lower rate wins: a table value of 60 gives 60 on a 120 Hz display, and 50 on a 50 Hz
    // one.
    engine::clock::SetTargetFrameRate(
        std::min(engine::device::RefreshRate(), a_oValTable.GetInt("MOBILE_TARGET_FRAME_RATE")));
    engine::device::Requests().multi_touch = a_oValTable.GetInt("MULTI_TOUCH_ENABLE") != 0;
    CFunc::SetupQuality(static_cast<EQualityLevel>(a_oValTable.GetInt("QUALITY_LEVEL")), true);
}

}  // namespace

engine::Routine CSetupSceneManager::OnStart() {
    co_await WaitStage();
    ApplyDeviceSettings(CValTable::Inst());
    co_await WaitStage();
    Setup();
    co_await WaitStage();
    CAppMsgSender::Inst().SendGetDeviceIDMsg(engine::Bind(this, &CSetupSceneManager::OnReceiveDeviceMsg));
}

void CSetupSceneManager::Setup() {
    SetupPopupUIs();
    SetupTopmostUIs();
    SetupAbsUIs();
    SetupTimerManager();
}

void CSetupSceneManager::OnReceiveDeviceMsg(const std::string& a_oCmd, const std::string& a_oMsg) {
    // A command other than GetDeviceID is taken as the country code answer.
    a_oCmd == "GetDeviceID" ? HandleGetDeviceIDMsg(a_oMsg) : HandleGetCountryCodeMsg(a_oMsg);
}

void CSetupSceneManager::HandleGetDeviceIDMsg(const std::string& a_oMsg) {
    CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    // An ID that is already known stays, whatever the device answers.
    if (!oAppInfo.IsKnownDeviceID()) {
        oAppInfo.SetDeviceID(a_oMsg.empty() ? CCommonAppInfo::UNKNOWN_DEVICE_ID : a_oMsg);
    }
    CCommonAppInfoStorage::Inst().SaveAppInfo();
    CAppMsgSender::Inst().SendGetCountryCodeMsg(engine::Bind(this, &CSetupSceneManager::OnReceiveDeviceMsg));
}

void CSetupSceneManager::HandleGetCountryCodeMsg(const std::string& a_oMsg) {
    // Off mobile the answer is ignored; on mobile an empty one becomes "Unknown", which the
    // upper-casing below turns into "UNKNOWN".
    const std::string oCode = !CAccess::IsMobile() ? "KR" : a_oMsg.empty() ? UNKNOWN : a_oMsg;
    CCommonAppInfoStorage::Inst().SetCountryCode(CExtension::ExToUpper(oCode));
    CCommonAppInfoStorage::Inst().SaveAppInfo();
    SetIsSetup(true);
    HandOver(EStartSceneEvent::LOAD_AGREE_SCENE, KCDefine::B_SCENE_N_AGREE);
}

void CSetupSceneManager::SetupPopupUIs() {
    if (!ScreenPopupUIs()) {
        SetScreenPopupUIs(
            CreateScreenUIs("ScreenPopupUIs", KCDefine::SS_OBJ_P_SCREEN_POPUP_UIS, "ScreenPopupUIs", 0));
    }
}

void CSetupSceneManager::SetupTopmostUIs() {
    if (!ScreenTopmostUIs()) {
        SetScreenTopmostUIs(CreateScreenUIs("ScreenTopmostUIs", KCDefine::SS_OBJ_P_SCREEN_TOPMOST_UIS,
                                            "ScreenTopmostUIs", 1));
    }
}

void CSetupSceneManager::SetupAbsUIs() {
    if (!ScreenAbsUIs()) {
        SetScreenAbsUIs(
            CreateScreenUIs("ScreenAbsUIs", KCDefine::SS_OBJ_P_SCREEN_ABS_UIS, "ScreenAbsUIs", 2));
    }
}

void CSetupSceneManager::SetupTimerManager() {
    // The handle is static, so a repeated setup finds the earlier object and does not make a
    // second one.
    if (!m_oTimerManager) {
        m_oTimerManager = CFactory::CreateCloneObj("TimerManager", KCDefine::U_OBJ_P_TIMER_MANAGER, nullptr);
    }
}
