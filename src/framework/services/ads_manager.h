// Banner, rewarded and fullscreen ads. Only EAdsType::IRON_SRC has a network behind it: any other type is
// never initialised and never has an ad. A load that fails is tried again within five seconds.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "foundation/records.h"
#include "framework/core/posting_singleton.h"
#include "platform/services/ads.h"

class CAdsManager : public CPostingSingleton<CAdsManager>, public engine::AdListener {
public:
    using ShowCallback = std::function<void(CAdsManager*, bool)>;
    using CloseCallback = std::function<void(CAdsManager*)>;
    using RewardCallback = std::function<void(CAdsManager*, const STAdsRewardItemInfo&, bool)>;

    // The keys of `m_oAdsIDDict`. A kind of ad without an ID is never loaded.
    static constexpr const char* KEY_BANNER_ADS_ID = "AdsMBannerAdsID";
    static constexpr const char* KEY_REWARD_ADS_ID = "AdsMRewardAdsID";
    static constexpr const char* KEY_FULLSCREEN_ADS_ID = "AdsMFullscreenAdsID";

    struct STIronSrcParams {
        std::string m_oAppKey;
        std::map<std::string, std::string> m_oAdsIDDict;
    };

    struct STParams {
        EAdsType m_eDefAdsType = EAdsType::NONE;
        EBannerAdsPos m_eBannerAdsPos = EBannerAdsPos::NONE;
        STIronSrcParams m_stIronSrcParams;
    };

    struct STCallbackParams {
        std::function<void(CAdsManager*, EAdsType, bool)> m_oCallback;
    };

    void OnCreate() override;
    void OnLateUpdate(float a_fDeltaTime) override;
    void OnAppPause(bool a_bIsPause) override;

    // Reports success without waiting for the network.
    void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
    bool IsInit() const { return m_bIsInit; }
    bool IsInitAds(EAdsType a_eAdsType) const {
        return m_bIsInit && a_eAdsType == EAdsType::IRON_SRC && m_stVariable.m_stIronSrcVariable.m_bIsInit;
    }

    // A kind that is switched off counts as not loaded.
    bool IsEnableBannerAds() const { return m_bIsEnableBannerAds; }
    void SetIsEnableBannerAds(bool a_bIsEnable) { m_bIsEnableBannerAds = a_bIsEnable; }
    bool IsEnableRewardAds() const { return m_bIsEnableRewardAds; }
    void SetIsEnableRewardAds(bool a_bIsEnable) { m_bIsEnableRewardAds = a_bIsEnable; }
    bool IsEnableFullscreenAds() const { return m_bIsEnableFullscreenAds; }
    void SetIsEnableFullscreenAds(bool a_bIsEnable) { m_bIsEnableFullscreenAds = a_bIsEnable; }

    bool IsLoadBannerAds(EAdsType a_eAdsType) const;
    bool IsLoadRewardAds(EAdsType a_eAdsType) const;
    bool IsLoadFullscreenAds(EAdsType a_eAdsType) const;

    // A banner shows itself once it is loaded.
    void LoadBannerAds(EAdsType a_eAdsType);
    // The network loads these by itself.
    void LoadRewardAds(EAdsType /*a_eAdsType*/) {}
    void LoadFullscreenAds(EAdsType a_eAdsType);

    void ShowBannerAds(EAdsType a_eAdsType, const ShowCallback& a_oCallback = {});
    // Without an ad, the first callback fails at once and the second never runs. With one, the first runs
    // only if a reward comes before the close.
    void ShowRewardAds(EAdsType a_eAdsType, RewardCallback a_oCallback, CloseCallback a_oCloseCallback);
    // The first callback tells at once whether it shows; only then does the second follow.
    void ShowFullscreenAds(EAdsType a_eAdsType, const ShowCallback& a_oCallback,
                           CloseCallback a_oCloseCallback);
    void CloseBannerAds(EAdsType a_eAdsType, bool a_bIsRemove = false);

    // In canvas units, and 0 while no banner shows.
    float BannerAdsHeight() const { return m_fBannerAdsHeight; }
    // In the network's density-independent units.
    float OriginBannerAdsHeight() const { return m_fOriginBannerAdsHeight; }
    void SetupBannerAdsHeight(float a_fHeight);

    void OnBannerLoaded() override;
    void OnBannerLoadFailed() override;
    void OnRewardedAvailabilityChanged(bool a_bIsAvailable) override;
    void OnRewarded(const std::optional<engine::AdReward>& a_oReward) override;
    void OnRewardedClosed() override;
    void OnInterstitialReady() override {}
    void OnInterstitialLoadFailed() override;
    void OnInterstitialClosed() override;

private:
    // What the manager knows of each network.
    struct STIronSrcVariable {
        bool m_bIsInit = false;
        bool m_bIsLoadBannerAds = false;
    };

    struct STVariable {
        STIronSrcVariable m_stIronSrcVariable;
    };

    struct STLoadFailAdsInfo {
        EAdsType m_eAdsType;
        void (CAdsManager::*m_oCallback)(EAdsType);
    };

    bool IsValidIronSrcAdsID(const std::string& a_oKey) const;
    bool IsValidIronSrcBannerAdsID() const { return IsValidIronSrcAdsID(KEY_BANNER_ADS_ID); }
    bool IsValidIronSrcRewardAdsID() const { return IsValidIronSrcAdsID(KEY_REWARD_ADS_ID); }
    bool IsValidIronSrcFullscreenAdsID() const { return IsValidIronSrcAdsID(KEY_FULLSCREEN_ADS_ID); }

    // Only IRON_SRC has callbacks that wait for a close.
    void HandleRewardAdsResult(EAdsType a_eAdsType, const STAdsRewardItemInfo& a_stRewardItemInfo,
                               bool a_bIsSuccess);
    void HandleCloseRewardAdsResult(EAdsType a_eAdsType);
    void HandleCloseFullscreenAdsResult(EAdsType a_eAdsType);

    // At most one retry of each kind and network waits.
    void AddLoadFailBannerAdsInfo(EAdsType a_eAdsType);
    void AddLoadFailRewardAdsInfo(EAdsType a_eAdsType);
    void AddLoadFailFullscreenAdsInfo(EAdsType a_eAdsType);
    void AddLoadFailAdsInfo(const std::string& a_oKey, const STLoadFailAdsInfo& a_stAdsInfo);

    STParams m_stParams;
    float m_fSkipTime = 0;
    STVariable m_stVariable;
    bool m_bIsInit = false;
    bool m_bIsEnableBannerAds = true;
    bool m_bIsEnableRewardAds = true;
    bool m_bIsEnableFullscreenAds = true;
    float m_fBannerAdsHeight = 0;
    float m_fOriginBannerAdsHeight = 0;

    RewardCallback m_oRewardAdsCallback;
    // Each has a value from a show to its close.
    std::optional<CloseCallback> m_oRewardAdsCloseCallback;
    std::optional<CloseCallback> m_oFullscreenAdsCloseCallback;
    tsl::ordered_map<std::string, STLoadFailAdsInfo> m_oLoadFailAdsInfoDict;
};
