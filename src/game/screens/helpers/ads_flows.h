// Showing ads, behind the busy indicator. The callback runs once, when the ad has closed or at once when none
// shows.
#pragma once

#include "framework/services/ads_manager.h"

namespace Func {

// Told whether it was watched to the end.
void ShowRewardAds(CAdsManager::RewardCallback a_oCallback);
void ShowRewardAds(EAdsType a_eAdsType, CAdsManager::RewardCallback a_oCallback);

// Whether the gate that keeps interstitials apart is open, and one is ready.
bool IsEnableShowFullscreenAds();
// Told whether one was shown.
void ShowFullscreenAds(CAdsManager::ShowCallback a_oCallback = {});
void ShowFullscreenAds(EAdsType a_eAdsType, CAdsManager::ShowCallback a_oCallback);

}  // namespace Func
