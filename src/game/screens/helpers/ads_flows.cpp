/*
 * Runs rewarded and fullscreen ads from the request to the close. A request checks that an ad is
 * ready, puts up the busy indicator, and defers the show to the root scene manager, where
 * readiness is checked again. On close the watch is recorded and saved before the caller is
 * answered. A rewarded ad keeps its callbacks and its result in the variables below, between the
 * reward report and the close.
 */
#include "game/screens/helpers/ads_flows.h"

#include "foundation/callbacks.h"
#include "foundation/define/services.h"
#include "foundation/scene/deferred_calls.h"
#include "framework/core/scene_manager.h"
#include "framework/data/config/plugin_info_table.h"
#include "game/core/records/app_info_storage.h"
#include "game/screens/helpers/busy.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/purchase_flows.h"

namespace Func {
namespace {

// In real seconds: a finger that is still tapping must not land on the ad.
constexpr float DELAY_FULLSCREEN_ADS = 1;

// What the rewarded ad under way has reported, and whom to tell when it closes. The indicator blocks the UI
// meanwhile, so one is under way at a time.
CAdsManager::RewardCallback m_oRewardAdsCallback;
std::function<void()> m_oRewardAdsPayCallback;
bool m_bIsWatchRewardAds = false;
STAdsRewardItemInfo m_stRewardItemInfo = KCDefine::U_INVALID_ADS_REWARD_ITEM_INFO;

bool IsEnableShow(EAdsType a_eAdsType) {
    return CAppInfoStorage::Inst().IsEnableShowFullscreenAds() &&
           CAdsManager::Inst().IsLoadFullscreenAds(a_eAdsType);
}

void OnReceiveUserReward(CAdsManager*, const STAdsRewardItemInfo& a_stRewardItemInfo, bool a_bIsSuccess) {
    // The result is only kept here; the caller hears of it in OnCloseRewardAds. The payment does
    // not wait for that.
    m_bIsWatchRewardAds = a_bIsSuccess;
    m_stRewardItemInfo = a_stRewardItemInfo;
    if (a_bIsSuccess) {
        CFunc::Invoke(m_oRewardAdsPayCallback);
    }
}

void OnCloseRewardAds(CAdsManager*) {
    // The payment belongs to this ad alone, so it is dropped, with all that it captured, before
    // anything else happens.
    m_oRewardAdsPayCallback = nullptr;
    CAppInfoStorage::Inst().SetPrevRewardAdsTime(CAccess::Now());
    CAppInfoStorage::Inst().AddRewardAdsWatchTimes(1);
    // Saved before the callback runs, so that the time and the count are kept whatever the screen
    // does next.
    CAppInfoStorage::Inst().SaveAppInfo();
    CFunc::Invoke(m_oRewardAdsCallback, &CAdsManager::Inst(), m_stRewardItemInfo, m_bIsWatchRewardAds);
    LogFunc::SendIAdRewerdView();
}

void DoShowRewardAds(EAdsType a_eAdsType, const CAdsManager::RewardCallback& a_oAnswer,
                     const std::function<void()>& a_oPay) {
    // The ad was ready when it was asked for, but the call was deferred since. The indicator is
    // already up, so this path must answer too: the answer is what closes it.
    if (!CAdsManager::Inst().IsLoadRewardAds(a_eAdsType)) {
        a_oAnswer(&CAdsManager::Inst(), KCDefine::U_INVALID_ADS_REWARD_ITEM_INFO, false);
        return;
    }
    // Cleared for each ad: one that closes without reporting a reward then answers false with the
    // invalid item, and not with the result of the ad before it.
    m_bIsWatchRewardAds = false;
    m_stRewardItemInfo = KCDefine::U_INVALID_ADS_REWARD_ITEM_INFO;
    m_oRewardAdsCallback = a_oAnswer;
    m_oRewardAdsPayCallback = a_oPay;
    CAdsManager::Inst().ShowRewardAds(a_eAdsType, OnReceiveUserReward, OnCloseRewardAds);
}

void OnCloseFullscreenAds(const CAdsManager::ShowCallback& a_oAnswer) {
    CAppInfoStorage& oStorage = CAppInfoStorage::Inst();
    // A shown ad starts the spacing afresh: the skips go back to 0 and the time is taken from the
    // close, not from the request.
    oStorage.SetAdsSkipTimes(0);
    oStorage.SetPrevAdsTime(CAccess::Now());
    oStorage.AddFullscreenAdsWatchTimes(1);
    CAppInfoStorage::Inst().SaveAppInfo();
    a_oAnswer(&CAdsManager::Inst(), true);
    LogFunc::SendIAdInterstitialView();
}

void DoShowFullscreenAds(EAdsType a_eAdsType, const CAdsManager::ShowCallback& a_oAnswer) {
    // Both the gate and the ad are asked again, since either may have changed during the delay.
    // Either branch has to reach the answer, which closes the indicator.
    if (IsEnableShow(a_eAdsType)) {
        CAdsManager::Inst().ShowFullscreenAds(a_eAdsType, nullptr,
                                              [a_oAnswer](CAdsManager*) { OnCloseFullscreenAds(a_oAnswer); });
    } else {
        a_oAnswer(&CAdsManager::Inst(), false);
    }
}

}  // namespace

void ShowRewardAds(CAdsManager::RewardCallback a_oCallback, std::function<void()> a_oPay) {
    ShowRewardAds(CPluginInfoTable::Inst().DefAdsType(), std::move(a_oCallback), std::move(a_oPay));
}

void ShowRewardAds(EAdsType a_eAdsType, CAdsManager::RewardCallback a_oCallback,
                   std::function<void()> a_oPay) {
    if (CAdsManager::Inst().IsLoadRewardAds(a_eAdsType)) {
        CExtension::ExLateCallFunc(
            CSceneManager::RootSceneManager(),
            [a_eAdsType, oAnswer = WhileBusy(std::move(a_oCallback)),
             oPay = std::move(a_oPay)](engine::Component*) { DoShowRewardAds(a_eAdsType, oAnswer, oPay); });
    } else if (a_oCallback) {
        // No indicator has been shown here, so the caller's own callback is used, unwrapped.
        a_oCallback(&CAdsManager::Inst(), KCDefine::U_INVALID_ADS_REWARD_ITEM_INFO, false);
    }
}

void ShowRewardAds(const std::vector<STItemInfo>& a_oItemInfoList, PaidRewardCallback a_oCallback,
                   std::function<void()> a_oMarkTaken) {
    // Shared by the two lambdas, which both outlive this call. The payment sets it when the reward
    // is reported, and the callback reads it at the close. An ad that was not watched never runs
    // the payment, so the flag stays false.
    const auto bIsGiven = std::make_shared<bool>(false);
    ShowRewardAds(
        [bIsGiven, oCallback = std::move(a_oCallback)](
            CAdsManager* a_oSender, const STAdsRewardItemInfo& a_stRewardItemInfo, bool a_bIsSuccess) {
            CFunc::Dispatch(oCallback, a_oSender, a_stRewardItemInfo, a_bIsSuccess, *bIsGiven);
        },
        [bIsGiven, a_oItemInfoList, oMarkTaken = std::move(a_oMarkTaken)] {
            *bIsGiven = AcquireReward(a_oItemInfoList, false, oMarkTaken);
        });
}

bool IsEnableShowFullscreenAds() {
    return IsEnableShow(CPluginInfoTable::Inst().DefAdsType());
}

void ShowFullscreenAds(CAdsManager::ShowCallback a_oCallback) {
    ShowFullscreenAds(CPluginInfoTable::Inst().DefAdsType(), std::move(a_oCallback));
}

void ShowFullscreenAds(EAdsType a_eAdsType, CAdsManager::ShowCallback a_oCallback) {
    if (IsEnableShow(a_eAdsType)) {
        // The indicator goes up here and covers the whole delay, not just the ad.
        const auto oShow = [a_eAdsType, oAnswer = WhileBusy(std::move(a_oCallback))](engine::Component*) {
            DoShowFullscreenAds(a_eAdsType, oAnswer);
        };
        CExtension::ExLateCallFunc(CSceneManager::RootSceneManager(), oShow, DELAY_FULLSCREEN_ADS, true);
        return;
    }
    // A request that shows nothing counts as a skip, if the storage allows it at the moment; the
    // next ad that closes sets the count back to 0.
    if (CAppInfoStorage::Inst().IsEnableUpdateAdsSkipTimes()) {
        CAppInfoStorage::Inst().AddAdsSkipTimes(1);
    }
    if (a_oCallback) {
        a_oCallback(&CAdsManager::Inst(), false);
    }
}

}  // namespace Func
