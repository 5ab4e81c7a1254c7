/*
 * Settles the tracking choice, then brings up the outside services and hands over to the
 * permission step. OnStart either shows the description popup or goes straight to
 * OnCloseConsentView, where both ways meet. That method saves the choice, starts the services if
 * asked to, and moves on. The services answer later through the OnInit callbacks, which report the
 * launch and load the first ads.
 */
#include "framework/boot/late_setup_scene_manager.h"

#include "foundation/define/resources.h"
#include "foundation/device/device.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/serialization/conversions.h"
#include "foundation/serialization/packed_val.h"
#include "foundation/serialization/record_files.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/data/config/device_info_table.h"
#include "framework/data/config/plugin_info_table.h"
#include "framework/data/config/product_info_table.h"
#include "framework/native/app_msg_sender.h"
#include "framework/services/ads_manager.h"
#include "framework/services/apps_flyer_manager.h"
#include "framework/services/facebook_manager.h"
#include "framework/services/firebase_manager.h"
#include "framework/services/flurry_manager.h"
#include "framework/services/purchase_manager.h"
#include "framework/services/services_manager.h"

namespace {

// Every service that keeps analytics learns who the player is, and of the launch.
template <class T>
void ReportLaunch(T* a_oSender) {
    // The ID is set before the log is sent, so that the launch is counted for this player. As a
    // template this needs no common base class, just the two methods on the manager.
    a_oSender->SetAnalyticsUserID(CCommonAppInfoStorage::Inst().AppInfo().DeviceID());
    a_oSender->SendLog("AppLaunch");
}

// The initialisers go by position, so they have to keep the order of the fields in STParams. The
// ad IDs are filed under the manager's own keys, one for each kind of ad.
CAdsManager::STParams MakeAdsParams(const CPluginInfoTable& a_oTable) {
    const STIronSrcPluginInfo& stInfo = a_oTable.IronSrcPluginInfo();
    return {a_oTable.DefAdsType(),
            a_oTable.BannerAdsPos(),
            {stInfo.m_oAppKey,
             {{CAdsManager::KEY_BANNER_ADS_ID, stInfo.m_oBannerAdsID},
              {CAdsManager::KEY_REWARD_ADS_ID, stInfo.m_oRewardAdsID},
              {CAdsManager::KEY_FULLSCREEN_ADS_ID, stInfo.m_oFullscreenAdsID}}}};
}

// The remote configuration takes the text as it stands, so one that is not a JSON object is refused here.
std::string TakeConfigText(const std::string& a_oFilePath) {
    const auto oText = CResManager::Inst().TakeTextAsset(a_oFilePath, ".json");
    // The parsed map is dropped: parsing serves as a check, and the text itself is what is
    // returned.
    CFunc::NameFileInErrors(oText->FileName(), [&] { Packing::FromJSON(oText->Bytes()).AsMap(); });
    return oText->Bytes();
}

// The device configuration is written to JSON from a table in memory, while the other two are
// texts read from assets. A text that is refused throws from here, before the Firebase manager's
// Init is called.
CFirebaseManager::STParams MakeFirebaseParams() {
    return {{{"DeviceConfig", CExtension::ExToJSONStr(CDeviceInfoTable::Inst().DeviceConfig())},
             {"GameConfig", TakeConfigText(KCDefine::U_DATA_P_G_GAME_CONFIG)},
             {"BuildVerConfig", TakeConfigText(KCDefine::U_DATA_P_G_BUILD_VER_CONFIG)}}};
}

}  // namespace

engine::Routine CLateSetupSceneManager::OnStart() {
    co_await WaitStage();
    Unload(KCDefine::B_SCENE_N_AGREE);
    // Where there is no consent view to show, the step goes on at once and records tracking as
    // agreed.
    CAccess::IsEnableShowConsentView() ? ShowTrackingDescPopup() : OnCloseConsentView(true);
}

void CLateSetupSceneManager::ShowConsentView() {
    CExtension::ExLateCallFunc(this, [this](engine::Component*) { OnCloseConsentView(true); });
}

void CLateSetupSceneManager::OnCloseConsentView(bool a_bIsSuccess) {
    CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    // The choice is saved before a service is started, so a failure further down does not lose it.
    // Turning the popup flag off goes into the same save.
    oAppInfo.SetIsAgreeTracking(a_bIsSuccess);
    oAppInfo.SetIsEnableShowTrackingDescPopup(false);
    CCommonAppInfoStorage::Inst().SaveAppInfo();

    // The flag is off by default. The services are then left alone, but Setup and the hand-over
    // still take place.
    if (m_bIsAutoInitManager) {
        InitManagers(a_bIsSuccess);
    }
    Setup();
    // Set after the services and the Setup hook, and before the next step is told to load, so that
    // step finds it on.
    SetIsLateSetup(true);
    HandOver(EStartSceneEvent::LOAD_PERMISSION_SCENE, KCDefine::B_SCENE_N_PERMISSION);
}

void CLateSetupSceneManager::InitManagers(bool a_bIsAgreeTracking) {
    const CPluginInfoTable& oPlugins = CPluginInfoTable::Inst();
    // The callbacks from here on are static, as are the ad flags they read, so an answer that
    // arrives after this scene has been unloaded does not touch a destroyed object.
    CServicesManager::Inst().Init({OnInitServicesManager});
    // The tracking choice is sent ahead of the Init calls for ads and analytics that follow.
    CAppMsgSender::Inst().SendSetEnableAdsTrackingMsg(a_bIsAgreeTracking);
    CAdsManager::Inst().Init(MakeAdsParams(oPlugins), {OnInitAdsManager});
    CFlurryManager::Inst().Init({oPlugins.FlurryAPIKey()}, {OnInitFlurryManager});
    CFacebookManager::Inst().Init({OnInitFacebookManager});
    CFirebaseManager::Inst().Init(MakeFirebaseParams(), {OnInitFirebaseManager});
    CAppsFlyerManager::Inst().Init({"", oPlugins.AppsFlyerPluginInfo().m_oDevKey}, {OnInitAppsFlyerManager});
    CPurchaseManager::Inst().Init({CProductInfoTable::Inst().ProductInfoList()}, {OnInitPurchaseManager});
}

void CLateSetupSceneManager::OnInitServicesManager(CServicesManager* a_oSender, bool a_bIsSuccess) {
    if (a_bIsSuccess) {
        ReportLaunch(a_oSender);
    }
}

// With the three flags on and the IDs filled in, a player who has removed ads gets just the reward
// ad loaded; another player gets all three when the answer is for the default ads type.
void CLateSetupSceneManager::OnInitAdsManager(CAdsManager* a_oSender, EAdsType a_eAdsType,
                                              bool a_bIsSuccess) {
    if (!a_bIsSuccess) {
        return;
    }
    const CPluginInfoTable& oPlugins = CPluginInfoTable::Inst();
    const bool bIsRemoveAds = CCommonUserInfoStorage::Inst().UserInfo().IsRemoveAds();
    // The banner is tied to the default ads type, so an answer for another type does not load a
    // second one. An empty ID means the kind is not set up for that type.
    if (m_bIsAutoLoadBannerAds && !bIsRemoveAds && a_eAdsType == oPlugins.DefAdsType() &&
        !oPlugins.GetBannerAdsID(a_eAdsType).empty()) {
        a_oSender->LoadBannerAds(a_eAdsType);
    }
    // The player chooses to watch these, so they stay when the others are removed.
    if (m_bIsAutoLoadRewardAds && !oPlugins.GetRewardAdsID(a_eAdsType).empty()) {
        a_oSender->LoadRewardAds(a_eAdsType);
    }
    // Unlike the banner, a fullscreen ad is loaded for whichever type has answered, as long as it
    // has an ID.
    if (m_bIsAutoLoadFullscreenAds && !bIsRemoveAds && !oPlugins.GetFullscreenAdsID(a_eAdsType).empty()) {
        a_oSender->LoadFullscreenAds(a_eAdsType);
    }
}

void CLateSetupSceneManager::OnInitFlurryManager(CFlurryManager* a_oSender, bool a_bIsSuccess) {
    if (a_bIsSuccess) {
        ReportLaunch(a_oSender);
    }
}

void CLateSetupSceneManager::OnInitFirebaseManager(CFirebaseManager* a_oSender, bool a_bIsSuccess) {
    if (a_bIsSuccess) {
        // The crash details go in before the launch is logged, so a crash soon after it already
        // carries the country and the device ID.
        a_oSender->SetCrashDatas({{"CountryCode", CCommonAppInfoStorage::Inst().CountryCode()}});
        a_oSender->SetCrashUserID(CCommonAppInfoStorage::Inst().AppInfo().DeviceID());
        ReportLaunch(a_oSender);
    }
}

// The launch is reported from the callback because InitManagers returns without knowing whether
// the service came up.
void CLateSetupSceneManager::OnInitAppsFlyerManager(CAppsFlyerManager* a_oSender, bool a_bIsSuccess) {
    if (a_bIsSuccess) {
        ReportLaunch(a_oSender);
    }
}
