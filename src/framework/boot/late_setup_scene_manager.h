#pragma once

#include "framework/boot/boot_scene_manager.h"

class CAdsManager;
class CAppsFlyerManager;
class CFacebookManager;
class CFirebaseManager;
class CFlurryManager;
class CPurchaseManager;
class CServicesManager;

// Records the consent to tracking and starts the outside services. The chain does not wait for their answers.
class CLateSetupSceneManager : public CBootSceneManager {
public:
    std::string SceneName() const override { return KCDefine::B_SCENE_N_LATE_SETUP; }

    bool IsAutoInitManager() const { return m_bIsAutoInitManager; }
    void SetIsAutoInitManager(bool a_bIsOn) { m_bIsAutoInitManager = a_bIsOn; }

    // Whether the first ad of the kind is loaded as soon as the network is up.
    static bool IsAutoLoadBannerAds() { return m_bIsAutoLoadBannerAds; }
    static void SetIsAutoLoadBannerAds(bool a_bIsOn) { m_bIsAutoLoadBannerAds = a_bIsOn; }
    static bool IsAutoLoadRewardAds() { return m_bIsAutoLoadRewardAds; }
    static void SetIsAutoLoadRewardAds(bool a_bIsOn) { m_bIsAutoLoadRewardAds = a_bIsOn; }
    static bool IsAutoLoadFullscreenAds() { return m_bIsAutoLoadFullscreenAds; }
    static void SetIsAutoLoadFullscreenAds(bool a_bIsOn) { m_bIsAutoLoadFullscreenAds = a_bIsOn; }

protected:
    engine::Routine OnStart() override;

    // Only where the platform has a consent view. Leads on to ShowConsentView.
    virtual void ShowTrackingDescPopup() = 0;
    // After the services have been started.
    virtual void Setup() {}

    void ShowConsentView();

private:
    void OnCloseConsentView(bool a_bIsSuccess);
    static void InitManagers(bool a_bIsAgreeTracking);

    // Each does nothing when its service failed to start.
    static void OnInitServicesManager(CServicesManager* a_oSender, bool a_bIsSuccess);
    static void OnInitAdsManager(CAdsManager* a_oSender, EAdsType a_eAdsType, bool a_bIsSuccess);
    static void OnInitFlurryManager(CFlurryManager* a_oSender, bool a_bIsSuccess);
    static void OnInitFacebookManager(CFacebookManager* /*a_oSender*/, bool /*a_bIsSuccess*/) {}
    static void OnInitFirebaseManager(CFirebaseManager* a_oSender, bool a_bIsSuccess);
    static void OnInitAppsFlyerManager(CAppsFlyerManager* a_oSender, bool a_bIsSuccess);
    static void OnInitPurchaseManager(CPurchaseManager* /*a_oSender*/, bool /*a_bIsSuccess*/) {}

    bool m_bIsAutoInitManager = false;
    static inline bool m_bIsAutoLoadBannerAds = false;
    static inline bool m_bIsAutoLoadRewardAds = false;
    static inline bool m_bIsAutoLoadFullscreenAds = false;
};
