/*
 * Leads the player from two popups to the reward popup. Both ad buttons work out the reward, run
 * an ad with its items and MarkTaken, and once the ad has been watched open the reward popup on
 * that same reward, telling it whether the ad has given it already. The daily popup also has a
 * button that goes there without an ad. The streak and the count of free rewards live in
 * CGameInfoStorage, where the two MarkTaken functions move them on.
 */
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
        // The kinds must follow DAILY_SAMPLE without gaps, in the order of the groups: group 0
        // reads DAILY_SAMPLE + 1 and group 2 reads DAILY_SAMPLE + 3.
        const auto eKinds =
            static_cast<ERewardKinds>(static_cast<int>(ERewardKinds::DAILY_SAMPLE) + 1 + static_cast<int>(i));
        UpdateRewardUIsState(m_oRewardUIsList[i], CRewardInfoTable::Inst().GetRewardInfo(eKinds));
    }
}

// A day's group shows nothing of its reward so far.
void CDailyRewardPopup::UpdateRewardUIsState(engine::Object*, const STRewardInfo&) {}

// The ad pays for the doubled reward as it ends, and gives it then, with its mark. That moves the streak on,
// so the reward is the one read as the ad began.
void CDailyRewardPopup::OnTouchAdsBtn() {
    const STRewardInfo stRewardInfo = RewardInfo(true);
    // The list is doubled already, so the ad is given the same amounts that the reward popup gets.
    // MarkTaken is static and stays outside the guarded callback, since it needs nothing of this
    // popup.
    Func::ShowRewardAds(stRewardInfo.m_oItemInfoList,
                        engine::Guard(this,
                                      [this, stRewardInfo](CAdsManager*, const STAdsRewardItemInfo&,
                                                           bool a_bIsWatched, bool a_bIsGiven) {
                                          if (a_bIsWatched) {
                                              m_bIsWatchRewardAds = true;
                                              OfferReward(stRewardInfo, a_bIsGiven);
                                          }
                                      }),
                        MarkTaken);
}

void CDailyRewardPopup::ShowRewardAcquirePopup() {
    OfferReward(RewardInfo(m_bIsWatchRewardAds), false);
}

void CDailyRewardPopup::OfferReward(const STRewardInfo& a_stRewardInfo, bool a_bIsGiven) {
    Func::OfferReward(GetObject()->Parent(), a_stRewardInfo, ERewardAcquirePopupType::DAILY, nullptr,
                      MarkTaken, a_bIsGiven);
}

STRewardInfo CDailyRewardPopup::RewardInfo(bool a_bIsDoubled) {
    STRewardInfo stRewardInfo =
        CRewardInfoTable::Inst().GetRewardInfo(CGameInfoStorage::Inst().DailyRewardKinds());
    for (STItemInfo& stItemInfo : stRewardInfo.m_oItemInfoList) {
        // Only the local copy is changed, so the table keeps its numbers: an entry of 50 becomes
        // 100 when doubled, and stays 50 otherwise.
        stItemInfo.m_nNumItems *= a_bIsDoubled ? 2 : 1;
    }
    return stRewardInfo;
}

void CDailyRewardPopup::MarkTaken() {
    CGameInfoStorage::Inst().SetupNextDailyRewardID(true);
}

void CFreeRewardPopup::OnCreate() {
    CSubPopup::OnCreate();
    HookBtn("AdsBtn", &CFreeRewardPopup::OnTouchAdsBtn);
}

// The ad pays for the reward as it ends, and gives it then, with its mark.
void CFreeRewardPopup::OnTouchAdsBtn() {
    const STRewardInfo stRewardInfo = RewardInfo();
    Func::ShowRewardAds(stRewardInfo.m_oItemInfoList,
                        engine::Guard(this,
                                      [this, stRewardInfo](CAdsManager*, const STAdsRewardItemInfo&,
                                                           bool a_bIsWatched, bool a_bIsGiven) {
                                          if (a_bIsWatched) {
                                              ShowRewardAcquirePopup(stRewardInfo, a_bIsGiven);
                                          }
                                      }),
                        MarkTaken);
}

void CFreeRewardPopup::ShowRewardAcquirePopup(const STRewardInfo& a_stRewardInfo, bool a_bIsGiven) {
    Func::OfferReward(GetObject()->Parent(), a_stRewardInfo, ERewardAcquirePopupType::FREE, nullptr,
                      MarkTaken, a_bIsGiven);
}

// The ad has been watched, so a count without a reward of its own gets the usual one.
STRewardInfo CFreeRewardPopup::RewardInfo() {
    // The next reward goes by the count of those taken: after 0 it is the kinds of value 1, after
    // 2 that of value 3.
    const auto eKinds =
        static_cast<ERewardKinds>(CGameInfoStorage::Inst().GameInfo().NumAcquireFreeRewards() + 1);
    const CRewardInfoTable& oTable = CRewardInfoTable::Inst();
    // The argument of value_or is worked out either way, so the usual reward is looked up even
    // when the count has its own.
    return oTable.TryGetRewardInfo(eKinds).value_or(oTable.GetRewardInfo(ERewardKinds::FREE_NORM_REWARD));
}

void CFreeRewardPopup::MarkTaken() {
    CGameInfoStorage& oStorage = CGameInfoStorage::Inst();
    oStorage.AddNumAcquireFreeRewards(1);
    // Compared after the addition, so the reward that reaches the maximum is the one that sets the
    // date: were the maximum 3, going from 2 to 3 would set it. Nothing is saved here, since the
    // grant saves the mark along with the reward.
    if (oStorage.GameInfo().NumAcquireFreeRewards() >= KDefine::G_MAX_NUM_ACQUIRE_FREE_REWARDS) {
        oStorage.GameInfo().SetPrevFreeRewardTime(CAccess::Today());
    }
}
