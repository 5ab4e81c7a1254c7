// Two popups that lead to a reward. No screen opens them yet.
#pragma once

#include "foundation/define/templates.h"
#include "game/core/records/define/popups.h"
#include "game/core/records/tables/reward_info_table.h"
#include "game/screens/helpers/sub_popups.h"

// Today's reward of the streak, doubled after an ad.
class CDailyRewardPopup : public CSubPopup {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

protected:
    void SetupContents() override;

private:
    // Group i is for the reward of kinds DAILY_SAMPLE + 1 + i.
    void UpdateUIsState();
    void UpdateRewardUIsState(engine::Object* a_oRewardUIs, const STRewardInfo& a_stRewardInfo);
    void OnTouchAdsBtn();
    void ShowRewardAcquirePopup();
    void OfferReward(const STRewardInfo& a_stRewardInfo, bool a_bIsGiven);
    static STRewardInfo RewardInfo(bool a_bIsDoubled);
    static void MarkTaken();

    bool m_bIsWatchRewardAds = false;
    // One for each day.
    std::vector<engine::Handle<engine::Object>> m_oRewardUIsList;
};

// A reward for an ad, a number of times a day.
class CFreeRewardPopup : public CSubPopup {
public:
    void OnCreate() override;

private:
    void OnTouchAdsBtn();
    void ShowRewardAcquirePopup(const STRewardInfo& a_stRewardInfo, bool a_bIsGiven);
    static STRewardInfo RewardInfo();
    static void MarkTaken();
};

namespace Func {

inline constexpr STPopupFactory<CDailyRewardPopup> ShowDailyRewardPopup{
    KDefine::G_OBJ_N_DAILY_REWARD_POPUP, KCDefine::U_OBJ_P_G_DAILY_REWARD_POPUP};
inline constexpr STPopupFactory<CFreeRewardPopup> ShowFreeRewardPopup{KDefine::G_OBJ_N_FREE_REWARD_POPUP,
                                                                      KCDefine::U_OBJ_P_G_FREE_REWARD_POPUP};

}  // namespace Func
