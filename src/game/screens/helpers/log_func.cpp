/*
 * Turns the game's events into analytics calls along two paths. Named events go through SendEvent,
 * which adds the default entries and places the options, then through SendLog to SendToServices,
 * which picks the services by a list of types. Milestones compare a stored counter with a mark and
 * go straight to the AppsFlyer manager, past that list. Nothing is kept here between calls:
 * counters, user type and install time are read from the storages at the moment of the call.
 */
#include "game/screens/helpers/log_func.h"

#include "foundation/values/collections.h"
#include "foundation/values/labels.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/services/apps_flyer_manager.h"
#include "framework/services/firebase_manager.h"
#include "framework/services/flurry_manager.h"
#include "framework/services/services_manager.h"
#include "game/core/records/app_info_storage.h"
#include "game/core/records/define/log_names.h"

using std::to_string;

namespace LogFunc {
namespace {

// The managers are passed as their own types, so a_oSend must be a generic callable, and each
// manager must offer the method that it calls. CServicesManager is called whatever the list holds,
// the other three only when their type is in it.
template <class TTypes, class TSend>
void SendToServices(const TTypes& a_oTypes, TSend a_oSend) {
    if (CCommonAppInfoStorage::Inst().IsTestDevice()) {
        return;
    }
    a_oSend(CServicesManager::Inst());
    if (CAccessExtension::ExIsContains(a_oTypes, EAnalyticsType::FLURRY)) {
        a_oSend(CFlurryManager::Inst());
    }
    if (CAccessExtension::ExIsContains(a_oTypes, EAnalyticsType::FIREBASE)) {
        a_oSend(CFirebaseManager::Inst());
    }
    if (CAccessExtension::ExIsContains(a_oTypes, EAnalyticsType::APPS_FLYER)) {
        a_oSend(CAppsFlyerManager::Inst());
    }
}

// The options are positional: SendCSceneClear(7, "Next") puts "7" under L_LOG_KEY_OPTS_A and
// "Next" under L_LOG_KEY_OPTS_B.
void SendEvent(const char* a_oName, const std::vector<std::string>& a_oOptsList = {}) {
    constexpr std::array oKeys{KDefine::L_LOG_KEY_OPTS_A, KDefine::L_LOG_KEY_OPTS_B,
                               KDefine::L_LOG_KEY_OPTS_C, KDefine::L_LOG_KEY_OPTS_D};
    CLogDataDict oDataDict = MakeDefDatas();
    for (std::size_t i = 0; i < a_oOptsList.size(); ++i) {
        // There are four keys, so a fifth option makes at() throw std::out_of_range.
        oDataDict.emplace(oKeys.at(i), a_oOptsList[i]);
    }
    SendLog(a_oName, oDataDict);
}

// The mark is cut to a whole number, so 10.0 compares as 10. It is no threshold: a counter at 9 or
// 11 sends nothing, and a second call while it still stands at 10 sends again.
void SendMilestone(const char* a_oName, int a_nTimes, float a_fMark) {
    if (a_nTimes == static_cast<int>(a_fMark)) {
        CAppsFlyerManager::Inst().SendLog(a_oName, MakeDefDatas());
    }
}

}  // namespace

CLogDataDict MakeDefDatas() {
    return {{KDefine::L_LOG_KEY_LOG_TIME, CExtension::ExToShortStr(CExtension::ExToPSTTime(CAccess::Now()))},
            {KDefine::L_LOG_KEY_INSTALL_TIME,
             CExtension::ExToShortStr(CCommonAppInfoStorage::Inst().AppInfo().PSTInstallTime())}};
}

// Sends the dictionary as given. The default entries come from SendEvent, so a caller that comes
// here directly and wants them starts from MakeDefDatas.
void SendLog(const std::string& a_oName, const CLogDataDict& a_oDataDict) {
    SendToServices(KDefine::G_ANALYTICS_TYPE_LOG_ENABLES,
                   [&](auto& a_oService) { a_oService.SendLog(a_oName, a_oDataDict); });
}

// Has its own list of types, so purchases can go to other services than events do.
void SendPurchaseLog(const engine::Product& a_oProduct, int a_nNumProducts) {
    SendToServices(KDefine::G_ANALYTICS_TYPE_PURCHASE_LOG_ENABLES,
                   [&](auto& a_oService) { a_oService.SendPurchaseLog(a_oProduct, a_nNumProducts); });
}

void SendLaunchLog() {
    SendEvent(KDefine::L_LOG_N_LAUNCH);
}

void SendSplashLog() {
    SendEvent(KDefine::L_LOG_N_SPLASH);
}

void SendUserLog() {
    SendEvent(KDefine::L_LOG_N_USER,
              {CAccess::GetUserStr(CCommonUserInfoStorage::Inst().UserInfo().UserType())});
}

void SendAgreeLog() {
    SendEvent(KDefine::L_LOG_N_AGREE);
}

void SendIScenePlay(std::int64_t a_nLevelID) {
    SendEvent(KDefine::L_LOG_N_I_SCENE_PLAY, {to_string(a_nLevelID)});
}

void SendISceneClear(std::int64_t a_nLevelID) {
    SendEvent(KDefine::L_LOG_N_I_SCENE_CLEAR, {to_string(a_nLevelID)});
}

void SendISceneFail(std::int64_t a_nLevelID) {
    SendEvent(KDefine::L_LOG_N_I_SCENE_FAIL, {to_string(a_nLevelID)});
}

void SendCSceneClear(std::int64_t a_nLevelID, const std::string& a_oBtnName) {
    SendEvent(KDefine::L_LOG_N_C_SCENE_CLEAR, {to_string(a_nLevelID), a_oBtnName});
}

void SendCSceneFail(std::int64_t a_nLevelID, const std::string& a_oBtnName) {
    SendEvent(KDefine::L_LOG_N_C_SCENE_FAIL, {to_string(a_nLevelID), a_oBtnName});
}

// Fills all four options. The number is joined to the item's name and also sent alone: "Key" and 3
// give "Key3" and "3". SendCItemUse sends the bare name instead.
void SendCItemGet(std::int64_t a_nLevelID, const std::string& a_oSceneName, const std::string& a_oItemName,
                  std::int64_t a_nNumItems) {
    SendEvent(KDefine::L_LOG_N_C_ITEM_GET, {to_string(a_nLevelID), a_oSceneName,
                                            a_oItemName + to_string(a_nNumItems), to_string(a_nNumItems)});
}

void SendCItemUse(std::int64_t a_nLevelID, const std::string& a_oSceneName, const std::string& a_oItemName,
                  std::int64_t a_nNumItems) {
    SendEvent(KDefine::L_LOG_N_C_ITEM_USE,
              {to_string(a_nLevelID), a_oSceneName, a_oItemName, to_string(a_nNumItems)});
}

// This counter is in the common app info, while the two ad counters below are in the game's own.
void SendIAppOpen() {
    SendMilestone(KDefine::L_LOG_N_I_APP_OPEN, CCommonAppInfoStorage::Inst().AppInfo().AppRunningTimes(),
                  KDefine::G_TIMES_APP_OPEN_SKIP);
}

void SendIAdRewerdView() {
    SendMilestone(KDefine::L_LOG_N_I_AD_REWARD_VIEW, CAppInfoStorage::Inst().AppInfo().RewardAdsWatchTimes(),
                  KDefine::G_TIMES_REWARD_ADS_SKIP);
}

void SendIAdInterstitialView() {
    SendMilestone(KDefine::L_LOG_N_I_AD_INTERSTITIAL_VIEW,
                  CAppInfoStorage::Inst().AppInfo().FullscreenAdsWatchTimes(),
                  KDefine::G_TIMES_FULLSCREEN_ADS_SKIP);
}

}  // namespace LogFunc
