// The buttons around the board. Those that change the board do so only while it is in play.
#include "framework/core/scene_loader.h"
#include "game/core/levels/episode_info_table.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/ads_flows.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/play/sub_game_scene_manager.h"
#include "game/screens/popups/coins_acquire_fx.h"
#include "game/screens/popups/reward_acquire_popup.h"
#include "game/screens/store/store_popup.h"
#include "platform/base/contain.h"

namespace {

STSaleItemInfo HintItem() {
    return CSaleItemInfoTable::Inst().GetSaleItemInfo(ESaleItemKinds::GAME_ITEM_HINT);
}

}  // namespace

// The coins are only checked here. They are spent in OnReceiveHintResult once the engine reports
// success, so a hint that fails costs nothing.
void CSubGameSceneManager::OnTouchHintBtn() {
    if (!IsPlaying()) {
        return;
    }
    if (CUserInfoStorage::Inst().UserInfo().NumCoins() < HintItem().IntPrice()) {
        ShowStorePopup();
    } else {
        m_oEngine->ShowHint(engine::Bind(this, &CSubGameSceneManager::OnReceiveHintResult));
    }
}

void CSubGameSceneManager::OnReceiveHintResult(Pipeloom::CEngine*, bool a_bIsSuccess) {
    if (a_bIsSuccess) {
        Func::BuyItem(HintItem(), {}, 0, true);
        LogFunc::SendCItemUse(m_oLevelInfo->LevelID(), SceneName(), "hint", HintItem().IntPrice());

        // Without its flight of coins, the hint is given all the same.
        engine::Contain([this] {
            const engine::Object* oPriceImg =
                CExtension::ExRequireChild(m_oBMUIsHintBtn->GetObject(), "CoinsImg");
            CCoinsAcquireFX::Create(m_oTMUIsNumCoinsText->GetObject(), m_oTMUIsCoinsImg->GetObject())
                ->StartAcquireFX(oPriceImg->GetTransform().WorldPosition());
        });
    }
    // A hint can complete the board, so the clear check is made here as well. The refresh comes
    // last, and so shows the coins left after the purchase.
    TryClearLevel();
    UpdateUIsState();
}

void CSubGameSceneManager::OnTouchResetBtn() {
    if (IsPlaying()) {
        m_oEngine->Reset();
        UpdateUIsState();
    }
}

void CSubGameSceneManager::OnTouchCancelBtn() {
    if (IsPlaying()) {
        m_oEngine->Cancel();
        UpdateUIsState();
    }
}

void CSubGameSceneManager::OnTouchRewardBtn() {
    const STRewardInfo stRewardInfo = CRewardInfoTable::Inst().GetRewardInfo(ERewardKinds::FREE_NORM_REWARD);
    // The ad's callback can run after this method has returned, so the reward and this closing
    // handler are captured by value and not by reference.
    const auto oOnClose = engine::Guard(this, [this](CPopup*) { UpdateUIsState(); });
    Func::ShowRewardAds(
        stRewardInfo.m_oItemInfoList,
        engine::Guard(this, [this, stRewardInfo, oOnClose](CAdsManager*, const STAdsRewardItemInfo&,
                                                           bool a_bIsWatched, bool a_bIsGiven) {
            // An ad that was not watched offers nothing. Whether the reward was given is passed on
            // to the popup and does not decide if it opens.
            if (a_bIsWatched) {
                Func::OfferReward(PopupUIs(), stRewardInfo, ERewardAcquirePopupType::FREE, oOnClose, nullptr,
                                  a_bIsGiven);
            }
        }));
}

// Closing the store refreshes the whole HUD, since the coins may have changed in it.
void CSubGameSceneManager::ShowStorePopup() {
    Func::OpenStore(SubPopupUIs(), engine::Bind(this, &CSubGameSceneManager::UpdateUIsState));
}

// The target must exist in the same stage and chapter. Going back needs nothing more, but going
// forward needs at least as many clears there as the target's index. From index 4, a step of 1
// asks for 5 clears, as many as there are levels from 0 to 4; a step of -1 from index 0 gives -1
// and is refused.
bool CSubGameSceneManager::IsEnablePlay(int a_nStep) const {
    const auto [nID, nStageID, nChapterID] = m_oLevelInfo->m_stIDInfo;
    return nID + a_nStep >= 0 &&
           CEpisodeInfoTable::Inst().TryGetLevelInfo(nID + a_nStep, nStageID, nChapterID) &&
           (a_nStep < 0 || CGameInfoStorage::Inst().GetNumClearInfos(nStageID, nChapterID) >= nID + a_nStep);
}

// Makes no check of its own, so callers ask IsEnablePlay first. The play mode is carried over
// unchanged.
void CSubGameSceneManager::SetupPlayLevel(int a_nStep) const {
    const auto [nID, nStageID, nChapterID] = m_oLevelInfo->m_stIDInfo;
    CGameInfoStorage& oStorage = CGameInfoStorage::Inst();
    oStorage.SetupPlayLevelInfo(nID + a_nStep, oStorage.PlayMode(), nStageID, nChapterID);
}

// The choice goes through the storage, so it has to be set before the scene loads. Unlike
// LoadNextLevel, this shows no ad and logs nothing.
void CSubGameSceneManager::GoToNeighbour(int a_nStep) const {
    if (IsEnablePlay(a_nStep)) {
        SetupPlayLevel(a_nStep);
        CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_GAME);
    }
}
