/*
 * Shows a reward and grants it, once as it is or doubled after an ad. Both buttons are meant to
 * end in AcquireItems, which locks them, grants what has not been granted yet, logs the coins and
 * starts their flight; the flight's end refreshes the count and closes the popup. Three flags
 * carry the state: m_bIsGiven for a reward already in the player's storage, m_bIsWatchRewardAds
 * for the doubling, and m_bIsAcquire for a taking that has begun. The ad may grant the reward
 * before AcquireItems runs, so the flags must be read together.
 */
#include "game/screens/popups/reward_acquire_popup.h"

#include "foundation/scene/components.h"
#include "framework/core/scene_manager.h"
#include "framework/services/reward_ads_touch_interactable.h"
#include "game/core/levels/level_info.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/ads_flows.h"
#include "game/screens/helpers/animations.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/popups/coins_acquire_fx.h"
#include "platform/assets/fields.h"
#include "platform/base/contain.h"

namespace {

void SendCoinsLog(std::int64_t a_nNumCoins) {
    const auto& oLevelInfo = CGameInfoStorage::Inst().PlayLevelInfo();
    // A level may still be chosen while the title scene is up, so the title is checked first.
    // Coins taken there, or without a level, are logged under level -1.
    if (CSceneManager::GetSubSceneManager<CSceneManager>(KCDefine::B_SCENE_N_TITLE) || !oLevelInfo) {
        LogFunc::SendCItemGet(-1, KCDefine::B_SCENE_N_TITLE, "coin", a_nNumCoins);
    } else {
        LogFunc::SendCItemGet(oLevelInfo->LevelID(), KCDefine::B_SCENE_N_GAME, "coin", a_nNumCoins);
    }
}

}  // namespace

void CRewardAcquirePopup::Read(engine::Fields& a_oFields) {
    a_oFields.ReadRequired("rewardUIs", m_oRewardUIs);
    a_oFields.ReadRequired("bottomMenuUIs", m_oBottomMenuUIs);
    a_oFields.Read("itemUIsList", m_oItemUIsList);
}

void CRewardAcquirePopup::OnCreate() {
    CSubPopup::OnCreate();
    // The popup is not left by a back event, so it goes only by way of its buttons.
    SetIsIgnoreNavStackEvent(true);
    SetIsIgnoreAni(true);

    m_oNumCoinsText = FindPart<engine::Text>("NumCoinsText");
    m_oCoinsImg = NeedPart<engine::Image>("CoinsImg");
    m_oAdsBtn = HookBtn("AdsBtn", &CRewardAcquirePopup::OnTouchAdsBtn);
    m_oAcquireBtn = HookBtn("AcquireBtn", &CRewardAcquirePopup::OnTouchAcquireBtn);
}

void CRewardAcquirePopup::Init(const STParams& a_stParams) {
    Init();
    m_stParams = a_stParams;
    // The buttons stay hidden until the animations started in SetupContents have ended.
    m_oBottomMenuUIs->SetActive(false);
}

void CRewardAcquirePopup::SetupContents() {
    CSubPopup::SetupContents();
    UpdateUIsState();
    // A free reward has come from an ad already, and one that was given cannot grow.
    if ((m_stParams.m_ePopupType == ERewardAcquirePopupType::FREE || m_stParams.m_bIsGiven) && m_oAdsBtn) {
        DisableAdsBtn();
        m_oAdsBtn->GetObject()->SetActive(false);
    }
    Func::PlayAnis(m_oContents->GetAllInChildren<engine::TweenAnimation>(),
                   engine::Guard(this, [this] { m_oBottomMenuUIs->SetActive(true); }));
}

void CRewardAcquirePopup::UpdateUIsState() {
    for (std::size_t i = 0; i < m_oItemUIsList.size(); ++i) {
        // With three rows and two items, rows 0 and 1 are shown and row 2 is hidden. Items beyond
        // the last row are not shown but are still granted, since the whole list is passed on.
        m_oItemUIsList[i]->SetActive(i < m_stParams.m_oItemInfoList.size());
        if (m_oItemUIsList[i]->IsActive()) {
            UpdateItemUIsState(m_oItemUIsList[i], m_stParams.m_oItemInfoList[i]);
        }
    }
    CExtension::ExSetText(m_oNumCoinsText, std::to_string(NumShownCoins()));
}

// Until its coins have flown, a reward that was given already does not show in the count.
std::int64_t CRewardAcquirePopup::NumShownCoins() const {
    std::int64_t nNumCoins = CUserInfoStorage::Inst().UserInfo().NumCoins();
    for (const STItemInfo& stItemInfo : m_stParams.m_oItemInfoList) {
        if (m_stParams.m_bIsGiven && !m_bIsFlown && stItemInfo.m_eItemKinds == EItemKinds::GOODS_COINS) {
            // With 300 coins stored, 100 of them from a reward of 50 doubled by the ad, the popup
            // shows 200 until the flight ends and 300 after it. The cast comes before the
            // doubling, so the product is worked out in 64 bits.
            nNumCoins -= std::int64_t{stItemInfo.m_nNumItems} * (m_bIsWatchRewardAds ? 2 : 1);
        }
    }
    // The stored count may be smaller than the reward, and a negative number is never shown.
    return std::max<std::int64_t>(nNumCoins, 0);
}

// The count as it is given: a doubling by the ad does not show.
void CRewardAcquirePopup::UpdateItemUIsState(engine::Object* a_oItemUIs, const STItemInfo& a_stItemInfo) {
    CExtension::ExSetText(CExtension::ExFindComponent<engine::Text>(a_oItemUIs, "NumText"),
                          "x" + std::to_string(a_stItemInfo.m_nNumItems));
}

// The ad pays for the doubling as it ends: the reward is granted twice then, with its mark, and its coins fly
// once the ad has closed.
void CRewardAcquirePopup::OnTouchAdsBtn() {
    // Of the two callbacks, the second grants the reward as the ad ends, and the first starts the
    // flight once it has closed.
    Func::ShowRewardAds(engine::Guard(this,
                                      [this](CAdsManager*, const STAdsRewardItemInfo&, bool a_bIsSuccess) {
                                          if (a_bIsSuccess) {
                                              m_bIsWatchRewardAds = true;
                                              AcquireItems();
                                          }
                                      }),
                        engine::Guard(this, [this] {
                            m_bIsWatchRewardAds = true;
                            // If the reward is already being taken, the ad must not grant it
                            // again. Otherwise the result is kept: when saving fails, m_bIsGiven
                            // stays false and AcquireItems tries once more, still doubled.
                            if (!m_bIsAcquire) {
                                m_stParams.m_bIsGiven = Func::AcquireReward(m_stParams.m_oItemInfoList, true,
                                                                            m_stParams.m_oMarkTaken);
                            }
                        }));
}

void CRewardAcquirePopup::AcquireItems() {
    // The exchange sets the flag and returns its old value, so only the first call goes on. A
    // second tap, or an ad that closes later, cannot grant or log twice.
    if (std::exchange(m_bIsAcquire, true)) {
        return;
    }
    DisableAdsBtn();
    AccessExtension::ExSetInteractable(m_oAcquireBtn, false);
    // Not given, since it could not be saved: the reward stays to be taken, and the popup makes way.
    if (!m_stParams.m_bIsGiven &&
        !Func::AcquireReward(m_stParams.m_oItemInfoList, m_bIsWatchRewardAds, m_stParams.m_oMarkTaken)) {
        OnTouchCloseBtn();
        return;
    }
    // Without its flight of coins, the popup closes all the same.
    const bool bIsFlying = engine::Contain([this] {
        CCoinsAcquireFX::Create(m_oRewardUIs, m_oRewardUIs)
            ->StartAcquireFX(m_oCoinsImg->GetObject()->GetTransform().WorldPosition(),
                             engine::Bind(this, &CRewardAcquirePopup::OnCompleteAcquireFX));
    });
    // Logged only past the grant, so a reward that could not be saved leaves no entry. The amount
    // includes the doubling, unlike the number on the item.
    for (const STItemInfo& stItemInfo : m_stParams.m_oItemInfoList) {
        if (stItemInfo.m_eItemKinds == EItemKinds::GOODS_COINS) {
            SendCoinsLog(std::int64_t{stItemInfo.m_nNumItems} * (m_bIsWatchRewardAds ? 2 : 1));
        }
    }
    // Without a flight no callback would come, so its last step is run by hand.
    if (!bIsFlying) {
        OnCompleteAcquireFX(nullptr);
    }
}

void CRewardAcquirePopup::OnCompleteAcquireFX(CCoinsAcquireFX*) {
    // Set before the refresh, as NumShownCoins holds the coins back until then.
    m_bIsFlown = true;
    UpdateUIsState();
    OnTouchCloseBtn();
}

void CRewardAcquirePopup::DisableAdsBtn() {
    // The layout may lack this button, and then there is nothing to disable.
    if (m_oAdsBtn) {
        AccessExtension::ExSetInteractable(m_oAdsBtn, false);
        // Switched off at once: until the frame's end it could still enable the button again.
        CExtension::ExSetEnableComponent<CRewardAdsTouchInteractable>(m_oAdsBtn->GetObject(), false);
        CExtension::ExRemoveComponent<CRewardAdsTouchInteractable>(m_oAdsBtn->GetObject());
    }
}

// Opens the popup for a reward from a table. The mark is handed on to be run with the grant, while
// the close callback runs whether or not the reward was taken. Pass a_bIsGiven when the items are
// in storage already: the popup then only shows them.
void Func::OfferReward(engine::Object* a_oParent, const STRewardInfo& a_stRewardInfo,
                       ERewardAcquirePopupType a_ePopupType, CPopup::PopupCallback a_oCloseCallback,
                       CRewardAcquirePopup::MarkTaken a_oMarkTaken, bool a_bIsGiven) {
    // It borrows the arguments by reference and moves the mark out, so it is good for one call,
    // made before this function returns.
    const auto oInit = [&](CRewardAcquirePopup* a_oPopup) {
        a_oPopup->Init({a_stRewardInfo.m_eRewardQuality, a_ePopupType, a_stRewardInfo.m_oItemInfoList,
                        std::move(a_oMarkTaken), a_bIsGiven});
    };
    ShowRewardAcquirePopup(a_oParent, oInit, nullptr, std::move(a_oCloseCallback));
}
