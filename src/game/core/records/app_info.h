#pragma once

#include "game/core/records/base_info.h"

// How many ads were ever closed on this device, watched to the end or not.
class CAppInfo : public CBaseInfo {
public:
    static constexpr const char* KEY_REWARD_ADS_WATCH_TIMES = "RewardAdsWatchTimes";
    static constexpr const char* KEY_FULLSCREEN_ADS_WATCH_TIMES = "FullscreenAdsWatchTimes";

    int RewardAdsWatchTimes() const { return GetInt(KEY_REWARD_ADS_WATCH_TIMES); }
    void SetRewardAdsWatchTimes(int a_nVal) { SetInt(KEY_REWARD_ADS_WATCH_TIMES, a_nVal); }

    int FullscreenAdsWatchTimes() const { return GetInt(KEY_FULLSCREEN_ADS_WATCH_TIMES); }
    void SetFullscreenAdsWatchTimes(int a_nVal) { SetInt(KEY_FULLSCREEN_ADS_WATCH_TIMES, a_nVal); }
};
