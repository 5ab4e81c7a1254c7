/*
 * Carries out three boot scenes: the agreement, the late setup and the permissions. Each OnCreate
 * runs its base first and adds its own part if IsInit holds. Closing the agreement popup leads to
 * the next scene. The late setup registers the purchase handlers and the automatic loading, and
 * its tracking popup, shown or skipped, leads on to the consent view.
 */
#include "game/screens/boot/consent_steps.h"

#include "foundation/device/device.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/values/collections.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/data/config/device_info_table.h"
#include "framework/services/ads_manager.h"
#include "framework/services/purchase_manager.h"
#include "game/core/records/app_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/access.h"
#include "game/screens/helpers/owed_cloud_copy.h"
#include "game/screens/helpers/purchase_flows.h"

void CSubAgreeSceneManager::OnCreate() {
    CAgreeSceneManager::OnCreate();
    if (IsInit()) {
        Func::SetupLocalizeStrs();
    }
}

void CSubAgreeSceneManager::ShowNormAgreePopup(const std::string& a_oServices,
                                               const std::string& a_oPrivacy) {
    ShowAgreePopup({a_oServices, a_oPrivacy, EAgreePopupType::NORM});
}

void CSubAgreeSceneManager::ShowEUAgreePopup(const std::string& a_oServicesURL,
                                             const std::string& a_oPrivacyURL) {
    ShowAgreePopup({a_oServicesURL, a_oPrivacyURL, EAgreePopupType::EU});
}

void CSubAgreeSceneManager::ShowAgreePopup(const CAgreePopup::STParams& a_stParams) {
    // Captures nothing, so it does not rely on this object when the popup closes later. The flag
    // is set before the next scene is asked for.
    const auto oOnClose = [](CPopup*) {
        CAppInfoStorage::Inst().SetIsCloseAgreePopup(true);
        LoadNextScene();
    };
    // The first lambda holds the parameters by reference, and the callers pass a temporary, so it
    // has to run before this call returns.
    Func::ShowAgreePopup(
        SubPopupUIs(), [&](CAgreePopup* a_oPopup) { a_oPopup->Init(a_stParams); }, nullptr, oOnClose);
}

void CSubLateSetupSceneManager::OnCreate() {
    CLateSetupSceneManager::OnCreate();
    if (!IsInit()) {
        return;
    }
    // The test asks the storage at the time of each call, so it sees the record as it is then,
    // even after a cloud copy has replaced it. It and the callback below are set before automatic
    // initialisation is switched on.
    CPurchaseManager::Inst().SetGrantedTest([](const engine::Product& a_oProduct) {
        return CUserInfoStorage::Inst().IsGrantedPurchase(a_oProduct);
    });
    CPurchaseManager::Inst().SetUnfinishedPurchaseCallback(Func::AcquireUnfinishedProduct);
    Func::PayOwedCloudCopyWhenReady();
    SetIsAutoInitManager(true);
    SetIsAutoLoadBannerAds(true);
    SetIsAutoLoadRewardAds(true);
    SetIsAutoLoadFullscreenAds(true);

    CCommonUserInfo& oUserInfo = CCommonUserInfoStorage::Inst().UserInfo();
    // Fills in a type where the stored one is not valid. A valid one stays, and the save below
    // keeps the choice for the next start.
    if (!CAccessExtension::ExIsValid(oUserInfo.UserType())) {
        oUserInfo.SetUserType(EUserType::USER_A);
    }
    CCommonAppInfoStorage::Inst().SetDeviceConfig(CDeviceInfoTable::Inst().DeviceConfig());
    CCommonUserInfoStorage::Inst().SaveUserInfo();
}

void CSubLateSetupSceneManager::ShowTrackingDescPopup() {
    if (!CCommonAppInfoStorage::Inst().AppInfo().IsEnableShowTrackingDescPopup()) {
        // A null sender stands for a popup that was not shown, so both cases reach the consent
        // view by the same route.
        OnReceiveTrackingDescPopupResult(nullptr);
        return;
    }
    Func::ShowTrackingDescPopup(SubPopupUIs(), [this](CTrackingDescPopup* a_oPopup) {
        a_oPopup->Init({engine::Bind(this, &CSubLateSetupSceneManager::OnReceiveTrackingDescPopupResult)});
    });
}

void CSubLateSetupSceneManager::OnReceiveTrackingDescPopupResult(CTrackingDescPopup* a_oSender) {
    if (a_oSender) {
        a_oSender->Close();
    }
    // The consent view waits for the delay, so it does not open within the call that closes the
    // popup.
    CExtension::ExLateCallFunc(
        this, [this](engine::Component*) { ShowConsentView(); }, KCDefine::B_DELAY_BOOT_STAGE);
}

void CSubLateSetupSceneManager::Setup() {
    // A player who has removed ads gets no banner or full-screen ads. Reward ads are not touched
    // here.
    const bool bIsEnableAds = !CCommonUserInfoStorage::Inst().UserInfo().IsRemoveAds();
    CAdsManager::Inst().SetIsEnableBannerAds(bIsEnableAds);
    CAdsManager::Inst().SetIsEnableFullscreenAds(bIsEnableAds);
}

void CSubPermissionSceneManager::OnCreate() {
    CPermissionSceneManager::OnCreate();
    if (IsInit()) {
        // These must match Android's own permission names to the letter.
        CExtension::ExAddVal(PermissionList(), "android.permission.READ_EXTERNAL_STORAGE");
        CExtension::ExAddVal(PermissionList(), "android.permission.WRITE_EXTERNAL_STORAGE");
    }
}

void CSubPermissionSceneManager::RequestPermission(const std::string& a_oPermission,
                                                   const PermissionCallback& a_oCallback) {
    CFunc::RequestPermission(this, a_oPermission, a_oCallback);
}
