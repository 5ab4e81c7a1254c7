#include "game/screens/popups/reward_popups.h"

#include "game/core/records/define/limits.h"
#include "game/core/records/game_info_storage.h"
#include "game/screens/helpers/ads_flows.h"
#include "game/screens/popups/reward_acquire_popup.h"
#include "platform/assets/fields.h"

void CDailyRewardPopup::Read(engine::Fields& a_oFields) {
    a_oFields.Read("rewardUIsList", m_oRewardUIsList);
}

void CDailyRewardPopup::OnCreate() {
    CSubPopup::OnCreate();
    HookBtn("AdsBtn", &CDailyRewardPopup::OnTouchAdsBtn);
    HookBtn("AcquireBtn", &CDailyRewardPopup::ShowRewardAcquirePopup);
}

void CDailyRewardPopup::SetupContents() {
    CSubPopup::SetupContents();
    UpdateUIsState();
}

void CDailyRewardPopup::UpdateUIsState() {
    for (std::size_t i = 0; i < m_oRewardUIsList.size(); ++i) {
        const auto eKinds =
            static_cast<ERewardKinds>(static_cast<int>(ERewardKinds::DAILY_SAMPLE) + 1 + static_cast<int>(i));
        UpdateRewardUIsState(m_oRewardUIsList[i], CRewardInfoTable::Inst().GetRewardInfo(eKinds));
    }
}

// A day's group shows nothing of its reward so far.
void CDailyRewardPopup::UpdateRewardUIsState(engine::Object*, const STRewardInfo&) {}

void CDailyRewardPopup::OnTouchAdsBtn() {
    Func::ShowRewardAds(
        engine::Guard(this, [this](CAdsManager*, const STAdsRewardItemInfo&, bool a_bIsSuccess) {
            if (a_bIsSuccess) {
                m_bIsWatchRewardAds = true;
                ShowRewardAcquirePopup();
            }
        }));
}

void CDailyRewardPopup::ShowRewardAcquirePopup() {
    STRewardInfo stRewardInfo =
        CRewardInfoTable::Inst().GetRewardInfo(CGameInfoStorage::Inst().DailyRewardKinds());
    for (STItemInfo& stItemInfo : stRewardInfo.m_oItemInfoList) {
        stItemInfo.m_nNumItems *= m_bIsWatchRewardAds ? 2 : 1;
    }
    Func::OfferReward(GetObject()->Parent(), stRewardInfo, ERewardAcquirePopupType::DAILY, nullptr,
                      [] { CGameInfoStorage::Inst().SetupNextDailyRewardID(true); });
}

void CFreeRewardPopup::OnCreate() {
    CSubPopup::OnCreate();
    HookBtn("AdsBtn", &CFreeRewardPopup::OnTouchAdsBtn);
}

void CFreeRewardPopup::OnTouchAdsBtn() {
    Func::ShowRewardAds(
        engine::Guard(this, [this](CAdsManager*, const STAdsRewardItemInfo&, bool a_bIsSuccess) {
            if (a_bIsSuccess) {
                ShowRewardAcquirePopup();
            }
        }));
}

void CFreeRewardPopup::ShowRewardAcquirePopup() {
    const auto eKinds =
        static_cast<ERewardKinds>(CGameInfoStorage::Inst().GameInfo().NumAcquireFreeRewards() + 1);
    // The ad has been watched, so a count without a reward of its own gets the usual one.
    const CRewardInfoTable& oTable = CRewardInfoTable::Inst();
    const STRewardInfo stRewardInfo =
        oTable.TryGetRewardInfo(eKinds).value_or(oTable.GetRewardInfo(ERewardKinds::FREE_NORM_REWARD));
    Func::OfferReward(GetObject()->Parent(), stRewardInfo, ERewardAcquirePopupType::FREE, nullptr, [] {
        CGameInfoStorage& oStorage = CGameInfoStorage::Inst();
        oStorage.AddNumAcquireFreeRewards(1);
        if (oStorage.GameInfo().NumAcquireFreeRewards() >= KDefine::G_MAX_NUM_ACQUIRE_FREE_REWARDS) {
            oStorage.GameInfo().SetPrevFreeRewardTime(CAccess::Today());
        }
    });
}
