#pragma once

#include <functional>

#include "foundation/define/templates.h"
#include "game/core/records/define/popups.h"
#include "game/core/records/tables/reward_info_table.h"
#include "game/screens/helpers/sub_popups.h"

class CCoinsAcquireFX;

// Shows a reward and grants it, once: as it is, or doubled after a rewarded ad. The grant saves the reward's
// mark with it, so the flight of coins and the close that follow only show it. Only the grant closes it, or a
// grant that cannot be saved. A reward that its ad has given already is only shown: its coins fly all the
// same.
class CRewardAcquirePopup : public CSubPopup {
public:
    // Marks the reward as taken in the progress record.
    using MarkTaken = std::function<void()>;

    struct STParams {
        ERewardQuality m_eQuality = ERewardQuality::NORM;
        ERewardAcquirePopupType m_ePopupType = ERewardAcquirePopupType::FREE;
        std::vector<STItemInfo> m_oItemInfoList;
        MarkTaken m_oMarkTaken;
        bool m_bIsGiven = false;
    };

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    using CSubPopup::Init;
    virtual void Init(const STParams& a_stParams);

protected:
    void SetupContents() override;

private:
    void UpdateUIsState();
    void UpdateItemUIsState(engine::Object* a_oItemUIs, const STItemInfo& a_stItemInfo);
    void OnTouchAdsBtn();
    void OnTouchAcquireBtn() { AcquireItems(); }
    void AcquireItems();
    void OnCompleteAcquireFX(CCoinsAcquireFX* a_oSender);
    void DisableAdsBtn();
    std::int64_t NumShownCoins() const;

    STParams m_stParams;
    bool m_bIsWatchRewardAds = false;
    bool m_bIsAcquire = false;
    bool m_bIsFlown = false;

    engine::Handle<engine::Text> m_oNumCoinsText;
    engine::Handle<engine::Image> m_oCoinsImg;
    engine::Handle<engine::Button> m_oAdsBtn;
    engine::Handle<engine::Button> m_oAcquireBtn;
    engine::Handle<engine::Object> m_oRewardUIs;
    engine::Handle<engine::Object> m_oBottomMenuUIs;
    std::vector<engine::Handle<engine::Object>> m_oItemUIsList;
};

namespace Func {

inline constexpr STPopupFactory<CRewardAcquirePopup> ShowRewardAcquirePopup{
    KDefine::G_OBJ_N_REWARD_ACQUIRE_POPUP, KCDefine::U_OBJ_P_G_REWARD_ACQUIRE_POPUP};

// Opens it for a row of the reward table.
void OfferReward(engine::Object* a_oParent, const STRewardInfo& a_stRewardInfo,
                 ERewardAcquirePopupType a_ePopupType, CPopup::PopupCallback a_oCloseCallback,
                 CRewardAcquirePopup::MarkTaken a_oMarkTaken = nullptr, bool a_bIsGiven = false);

}  // namespace Func
