// Showing ads, behind the busy indicator. The callback runs once, when the ad has closed or at once when none
// shows.
#pragma once

#include <functional>
#include <vector>

#include "framework/services/ads_manager.h"
#include "game/core/records/item_info.h"

namespace Func {

// Told whether it was watched to the end. An ad that was has paid for what it offers: `a_oPay` runs the
// moment the ad reports it, while its sheet is still up, and only then, so that a death before the close
// loses nothing.
void ShowRewardAds(CAdsManager::RewardCallback a_oCallback, std::function<void()> a_oPay = {});
void ShowRewardAds(EAdsType a_eAdsType, CAdsManager::RewardCallback a_oCallback,
                   std::function<void()> a_oPay = {});

// Told, besides, whether the items that the ad paid for were given: they are granted, with the mark that they
// were taken when there is one, as one change the moment the ad reports that it was watched. Those that could
// not be saved are not given, and are the screen's to grant again.
using PaidRewardCallback =
    std::function<void(CAdsManager*, const STAdsRewardItemInfo&, bool a_bIsWatched, bool a_bIsGiven)>;
void ShowRewardAds(const std::vector<STItemInfo>& a_oItemInfoList, PaidRewardCallback a_oCallback,
                   std::function<void()> a_oMarkTaken = {});

// Whether the gate that keeps interstitials apart is open, and one is ready.
bool IsEnableShowFullscreenAds();
// Told whether one was shown.
void ShowFullscreenAds(CAdsManager::ShowCallback a_oCallback = {});
void ShowFullscreenAds(EAdsType a_eAdsType, CAdsManager::ShowCallback a_oCallback);

}  // namespace Func
