/*
 * Takes the ads round a loop of load, show, close and load again, between the game's calls and the
 * network's events. Init gives the network the IDs and this object as listener; until the end of
 * that frame no ad loads or shows. The events do their work in functions handed to Post, which set
 * the banner flag, run stored callbacks or note a failed load. OnLateUpdate empties those notes
 * and calls the load methods again. Shows first ask the IsLoad methods, which join the switch, the
 * initialisation and the ID with the state of the ad.
 */
#include "framework/services/ads_manager.h"

#include "foundation/callbacks.h"
#include "foundation/define/services.h"
#include "foundation/device/screen_metrics.h"
#include "foundation/named_enum.h"
#include "foundation/values/collections.h"
#include "foundation/values/compare.h"
#include "foundation/values/format.h"
#include "framework/core/scene_manager.h"
#include "platform/services/services.h"

namespace {

constexpr float RETRY_INTERVAL = 5;

engine::AdNetwork& Network() {
    return *engine::GetServices().ads;
}

}  // namespace

void CAdsManager::OnCreate() {
    CPostingSingleton::OnCreate();
    CScheduleManager::Inst().AddComponent(this);
}

void CAdsManager::OnLateUpdate(float /*a_fDeltaTime*/) {
    if (!CSceneManager::IsAppRunning()) {
        return;
    }
    // The timer runs whether or not a load has failed, so the interval is the longest wait and not
    // a fixed one: a failure noted when the timer stands at 3 is retried about 2 seconds later.
    m_fSkipTime += CScheduleManager::Inst().UnscaleDeltaTime();
    if (CAccessExtension::ExIsGreateEquals(m_fSkipTime, RETRY_INTERVAL)) {
        m_fSkipTime = 0;
        // The dictionary is emptied before the first retry runs. A retry that fails again can then
        // be noted in the fresh one without changing the one being walked, and gets its next turn
        // after another interval.
        for (const auto& [oKey, stInfo] : std::exchange(m_oLoadFailAdsInfoDict, {})) {
            (this->*stInfo.m_oCallback)(stInfo.m_eAdsType);
        }
    }
}

void CAdsManager::OnAppPause(bool a_bIsPause) {
    if (m_bIsInit) {
        Network().SetPaused(a_bIsPause);
    }
}

void CAdsManager::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    if (m_bIsInit) {
        // A repeated call leaves the parameters as they are. It is answered with EAdsType::NONE,
        // while the call that initialises is answered with IRON_SRC.
        CFunc::Dispatch(a_stCallbackParams.m_oCallback, this, EAdsType::NONE, true);
        return;
    }
    m_stParams = a_stParams;
    std::vector<std::string> oAdsIDList;
    for (const auto& [oKey, oID] : m_stParams.m_stIronSrcParams.m_oAdsIDDict) {
        if (!oID.empty()) {
            CExtension::ExAddVal(oAdsIDList, oID);
        }
    }
    m_stVariable.m_stIronSrcVariable.m_bIsInit = true;
    Network().Initialize(m_stParams.m_stIronSrcParams.m_oAppKey, oAdsIDList, *this);
    // The callback is captured by value, since the caller's reference may be gone by the end of
    // the frame. The flag is set before the answer, so the callback can already load ads.
    PostAtEndOfFrame("AdsMIronSrcInitCallback", [this, a_stCallbackParams] {
        m_bIsInit = true;
        CFunc::Dispatch(a_stCallbackParams.m_oCallback, this, EAdsType::IRON_SRC, true);
    });
}

bool CAdsManager::IsValidIronSrcAdsID(const std::string& a_oKey) const {
    return !CAccessExtension::ExGetVal(m_stParams.m_stIronSrcParams.m_oAdsIDDict, a_oKey, "").empty();
}

// The other two kinds ask the network each time, but a banner's state is the manager's own flag:
// OnBannerLoaded raises it and CloseBannerAds lowers it.
bool CAdsManager::IsLoadBannerAds(EAdsType a_eAdsType) const {
    return m_bIsEnableBannerAds && IsInitAds(a_eAdsType) && IsValidIronSrcBannerAdsID() &&
           m_stVariable.m_stIronSrcVariable.m_bIsLoadBannerAds;
}

bool CAdsManager::IsLoadRewardAds(EAdsType a_eAdsType) const {
    return m_bIsEnableRewardAds && IsInitAds(a_eAdsType) && IsValidIronSrcRewardAdsID() &&
           Network().IsRewardedAvailable();
}

bool CAdsManager::IsLoadFullscreenAds(EAdsType a_eAdsType) const {
    return m_bIsEnableFullscreenAds && IsInitAds(a_eAdsType) && IsValidIronSrcFullscreenAdsID() &&
           Network().IsInterstitialReady();
}

void CAdsManager::LoadBannerAds(EAdsType a_eAdsType) {
    if (m_bIsEnableBannerAds && IsInitAds(a_eAdsType) && !IsLoadBannerAds(a_eAdsType)) {
        // Any position but UP, NONE included, puts the banner at the bottom.
        const bool bIsUp = m_stParams.m_eBannerAdsPos == EBannerAdsPos::UP;
        Network().LoadBanner(KCDefine::U_SIZE_IRON_SRC_BANNER_ADS,
                             bIsUp ? engine::BannerPosition::kTop : engine::BannerPosition::kBottom);
    }
}

void CAdsManager::LoadFullscreenAds(EAdsType a_eAdsType) {
    if (m_bIsEnableFullscreenAds && IsInitAds(a_eAdsType) && !IsLoadFullscreenAds(a_eAdsType)) {
        Network().LoadInterstitial();
    }
}

void CAdsManager::ShowBannerAds(EAdsType a_eAdsType, const ShowCallback& a_oCallback) {
    const bool bIsShow = IsLoadBannerAds(a_eAdsType);
    if (bIsShow) {
        Network().DisplayBanner();
        SetupBannerAdsHeight(KCDefine::U_SIZE_IRON_SRC_BANNER_ADS.y);
    }
    CFunc::Dispatch(a_oCallback, this, bIsShow);
}

void CAdsManager::ShowRewardAds(EAdsType a_eAdsType, RewardCallback a_oCallback,
                                CloseCallback a_oCloseCallback) {
    if (!IsLoadRewardAds(a_eAdsType)) {
        CFunc::Dispatch(a_oCallback, this, KCDefine::U_INVALID_ADS_REWARD_ITEM_INFO, false);
        return;
    }
    // The optional itself marks a running show, so even an empty close callback occupies it. Until
    // the close, the callbacks of a further show are not stored and those of the first stay in
    // place.
    if (!m_oRewardAdsCloseCallback) {
        m_oRewardAdsCallback = std::move(a_oCallback);
        m_oRewardAdsCloseCallback = std::move(a_oCloseCallback);
    }
    Network().ShowRewarded();
}

void CAdsManager::ShowFullscreenAds(EAdsType a_eAdsType, const ShowCallback& a_oCallback,
                                    CloseCallback a_oCloseCallback) {
    const bool bIsShow = IsLoadFullscreenAds(a_eAdsType);
    if (bIsShow) {
        if (!m_oFullscreenAdsCloseCallback) {
            m_oFullscreenAdsCloseCallback = std::move(a_oCloseCallback);
        }
        Network().ShowInterstitial();
    }
    CFunc::Dispatch(a_oCallback, this, bIsShow);
}

void CAdsManager::CloseBannerAds(EAdsType a_eAdsType, bool a_bIsRemove) {
    if (!IsLoadBannerAds(a_eAdsType)) {
        return;
    }
    Network().HideBanner();
    // The flag falls even when the banner is only hidden, so ShowBannerAds answers false until
    // another load has been reported.
    m_stVariable.m_stIronSrcVariable.m_bIsLoadBannerAds = false;
    m_fBannerAdsHeight = 0;
    if (a_bIsRemove) {
        Network().DestroyBanner();
    }
}

void CAdsManager::SetupBannerAdsHeight(float a_fHeight) {
    m_fBannerAdsHeight = CAccess::GetBannerAdsHeight(a_fHeight);
    m_fOriginBannerAdsHeight = a_fHeight;
}

void CAdsManager::HandleRewardAdsResult(EAdsType /*a_eAdsType*/,
                                        const STAdsRewardItemInfo& a_stRewardItemInfo, bool a_bIsSuccess) {
    CFunc::Invoke(m_oRewardAdsCallback, this, a_stRewardItemInfo, a_bIsSuccess);
}

void CAdsManager::HandleCloseRewardAdsResult(EAdsType /*a_eAdsType*/) {
    // Dropped here, so that a reward reported after the close finds no callback.
    m_oRewardAdsCallback = nullptr;
    // The slot is emptied before the call, so the close callback can begin a new show and store
    // its own callbacks.
    if (const auto oCallback = std::exchange(m_oRewardAdsCloseCallback, std::nullopt)) {
        CFunc::Dispatch(*oCallback, this);
    }
}

void CAdsManager::HandleCloseFullscreenAdsResult(EAdsType /*a_eAdsType*/) {
    if (const auto oCallback = std::exchange(m_oFullscreenAdsCloseCallback, std::nullopt)) {
        CFunc::Dispatch(*oCallback, this);
    }
}

void CAdsManager::AddLoadFailBannerAdsInfo(EAdsType a_eAdsType) {
    AddLoadFailAdsInfo(CFunc::Format("AdsMBannerAdsLoaderInfo_{0}", CExtension::ExToEnumName(a_eAdsType)),
                       {a_eAdsType, &CAdsManager::LoadBannerAds});
}

void CAdsManager::AddLoadFailRewardAdsInfo(EAdsType a_eAdsType) {
    AddLoadFailAdsInfo(CFunc::Format("AdsMRewardAdsLoaderInfo_{0}", CExtension::ExToEnumName(a_eAdsType)),
                       {a_eAdsType, &CAdsManager::LoadRewardAds});
}

void CAdsManager::AddLoadFailFullscreenAdsInfo(EAdsType a_eAdsType) {
    AddLoadFailAdsInfo(CFunc::Format("AdsMFullscreenAdsLoaderInfo_{0}", CExtension::ExToEnumName(a_eAdsType)),
                       {a_eAdsType, &CAdsManager::LoadFullscreenAds});
}

void CAdsManager::AddLoadFailAdsInfo(const std::string& a_oKey, const STLoadFailAdsInfo& a_stAdsInfo) {
    m_oLoadFailAdsInfoDict.try_emplace(a_oKey, a_stAdsInfo);
}

void CAdsManager::OnBannerLoaded() {
    Post("AdsMIronSrcBannerAdsLoadCallback", [this] {
        // The flag comes first because the later ShowBannerAds checks it. If CloseBannerAds runs
        // in between, the flag is down again and the banner is not displayed.
        m_stVariable.m_stIronSrcVariable.m_bIsLoadBannerAds = true;
        CExtension::ExLateCallFunc(this, [this](engine::Component*) { ShowBannerAds(EAdsType::IRON_SRC); });
    });
}

void CAdsManager::OnBannerLoadFailed() {
    Post("AdsMIronSrcBannerAdsLoadFailCallback", [this] { AddLoadFailBannerAdsInfo(EAdsType::IRON_SRC); });
}

void CAdsManager::OnRewardedAvailabilityChanged(bool a_bIsAvailable) {
    Post("AdsMIronSrcRewardAdsChangeStateCallback", [=, this] {
        if (!a_bIsAvailable) {
            AddLoadFailRewardAdsInfo(EAdsType::IRON_SRC);
        }
    });
}

void CAdsManager::OnRewarded(const std::optional<engine::AdReward>& a_oReward) {
    // A reward without details becomes a default AdReward, so the caller still hears of a success.
    // It is copied, as the reference need not outlive the event.
    Post("AdsMIronSrcRewardAdsReceiveRewardCallback",
         [this, oReward = a_oReward.value_or(engine::AdReward{})] {
             const STAdsRewardItemInfo stItemInfo{oReward.name, CFunc::Format("{0:0}", oReward.amount)};
             HandleRewardAdsResult(EAdsType::IRON_SRC, stItemInfo, true);
         });
}

void CAdsManager::OnRewardedClosed() {
    Post("AdsMIronSrcRewardAdsCloseCallback", [this] {
        HandleCloseRewardAdsResult(EAdsType::IRON_SRC);
        LoadRewardAds(EAdsType::IRON_SRC);
    });
}

void CAdsManager::OnInterstitialLoadFailed() {
    Post("AdsMIronSrcFullscreenAdsLoadFailCallback",
         [this] { AddLoadFailFullscreenAdsInfo(EAdsType::IRON_SRC); });
}

void CAdsManager::OnInterstitialClosed() {
    Post("AdsMIronSrcFullscreenAdsCloseCallback", [this] {
        // The finished show is settled first; then the next ad is requested, so that one is on its
        // way before the game asks.
        HandleCloseFullscreenAdsResult(EAdsType::IRON_SRC);
        LoadFullscreenAds(EAdsType::IRON_SRC);
    });
}
