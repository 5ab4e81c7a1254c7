// What surrounds the board: the menus above and below it, the counts and the time.
#include "foundation/scene/placement.h"
#include "foundation/scene/spaces.h"
#include "game/core/records/define/play_scene.h"
#include "game/core/records/define/table_keys.h"
#include "game/core/records/tables/sale_item_info_table.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/access.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/play/continue_popup.h"
#include "game/screens/play/sub_game_scene_manager.h"
#include "platform/assets/required.h"

using CExtension::ExFindComponent;
using CExtension::ExRequireComponent;
using CExtension::ExSetText;

void CSubGameSceneManager::SetupStateUIs() {
    m_oSUIsMoveTimesText =
        ExFindComponent<engine::Text>(m_oStateUIs, KDefine::GS_OBJ_N_S_UIS_MOVE_TIMES_TEXT);
    m_oSUIsBestTimesText =
        ExFindComponent<engine::Text>(m_oStateUIs, KDefine::GS_OBJ_N_S_UIS_BEST_TIMES_TEXT);
    m_oSUIsProgressText = ExFindComponent<engine::Text>(m_oStateUIs, KDefine::GS_OBJ_N_S_UIS_PROGRESS_TEXT);
}

void CSubGameSceneManager::SetupTimeLimitUIs() {
    m_oTLUIsTimeText = ExFindComponent<engine::Text>(m_oTimeLimitUIs, "TimeText");
    // Required, unlike the text, because UpdateTimeLimitUIsState calls it without a null check.
    m_oTLUIsGaugeHandler = ExRequireComponent<CGaugeHandler>(m_oTimeLimitUIs, "GaugeUIs");
}

void CSubGameSceneManager::SetupTopMenuUIs() {
    m_oTMUIsSizeText = ExFindComponent<engine::Text>(m_oTopMenuUIs, KDefine::GS_OBJ_N_TM_UIS_SIZE_TEXT);
    m_oTMUIsLevelNumText =
        ExFindComponent<engine::Text>(m_oTopMenuUIs, KDefine::GS_OBJ_N_TM_UIS_LEVEL_NUM_TEXT);
    // A hint's coins fly from the one to the other.
    m_oTMUIsNumCoinsText = ExRequireComponent<engine::Text>(m_oTopMenuUIs, "NumCoinsText");
    m_oTMUIsCoinsImg = ExRequireComponent<engine::Image>(m_oTopMenuUIs, "CoinsImg");

    // These two are kept because each refresh switches them on or off. The store button is only
    // hooked.
    m_oTMUIsPrevBtn =
        HookBtn(m_oTopMenuUIs, KDefine::GS_OBJ_N_TM_UIS_PREV_BTN, &CSubGameSceneManager::OnTouchPrevBtn);
    m_oTMUIsNextBtn =
        HookBtn(m_oTopMenuUIs, KDefine::GS_OBJ_N_TM_UIS_NEXT_BTN, &CSubGameSceneManager::OnTouchNextBtn);
    HookBtn(m_oTopMenuUIs, "StoreBtn", &CSubGameSceneManager::ShowStorePopup);
}

void CSubGameSceneManager::SetupBottomMenuUIs() {
    HookBtn(m_oBottomMenuUIs, KDefine::GS_OBJ_N_BM_UIS_SETTINGS_BTN, &CSubGameSceneManager::ShowBlindUIs);
    HookBtn(m_oBottomMenuUIs, KDefine::GS_OBJ_N_BM_UIS_CANCEL_BTN, &CSubGameSceneManager::OnTouchCancelBtn);
    HookBtn(m_oBottomMenuUIs, KDefine::GS_OBJ_N_BM_UIS_RESET_BTN, &CSubGameSceneManager::OnTouchResetBtn);
    HookBtn(m_oBottomMenuUIs, KDefine::GS_OBJ_N_BM_UIS_REWARD_BTN, &CSubGameSceneManager::OnTouchRewardBtn);
    // The hint button is required because its object is used just below and again when a hint's
    // coins fly.
    m_oBMUIsHintBtn = engine::Require(
        HookBtn(m_oBottomMenuUIs, KDefine::GS_OBJ_N_BM_UIS_HINT_BTN, &CSubGameSceneManager::OnTouchHintBtn),
        *m_oBottomMenuUIs, KDefine::GS_OBJ_N_BM_UIS_HINT_BTN);
    // The result is dropped on purpose: this only checks that the image exists. A missing one then
    // fails during setup and not at the first hint, which looks it up again.
    CExtension::ExRequireChild(m_oBMUIsHintBtn->GetObject(), "CoinsImg");
    m_oBMUIsHintPriceText =
        ExFindComponent<engine::Text>(m_oBMUIsHintBtn->GetObject(), KDefine::GS_OBJ_N_BM_UIS_HINT_PRICE_TEXT);
}

// Does nothing until there is an engine, since the parts below use it unchecked. Popups and
// callbacks may therefore ask for a refresh at any time. It also applies the stored mute settings,
// through UpdateBlindUIsState.
void CSubGameSceneManager::UpdateUIsState() {
    if (m_oEngine) {
        UpdateBlindUIsState();
        UpdateStateUIsState();
        UpdateTimeLimitUIsState();
        UpdateTopMenuUIsState();
        UpdateBottomMenuUIsState();
    }
}

void CSubGameSceneManager::UpdateStateUIsState() {
    PlaceAboveGrid(m_oStateUIs, KDefine::GS_OFFSET_STATE_UIS);
    ExSetText(m_oSUIsMoveTimesText, Access::FormatStr(KDefine::ST_KEY_GAME_SM_MOVE_TIMES_TEXT_FMT,
                                                      m_oEngine->MoveTimes(), m_oEngine->BestTimes()));
    // With no clear info for the level, the best is shown as 0.
    ExSetText(m_oSUIsBestTimesText, Access::FormatStr(KDefine::ST_KEY_GAME_SM_BEST_TIMES_TEXT_FMT,
                                                      m_oClearInfo ? m_oClearInfo->BestScore() : 0));
    // The cast drops the fraction, so 99.7 shows as 99 and not as a finished 100.
    ExSetText(m_oSUIsProgressText, Access::FormatStr(KDefine::ST_KEY_GAME_SM_PROGRESS_TEXT_FMT,
                                                     static_cast<int>(m_oEngine->Progress())));
}

void CSubGameSceneManager::UpdateTimeLimitUIsState() {
    // Hidden time UIs are neither placed nor filled in.
    if (!m_oTimeLimitUIs->IsActive()) {
        return;
    }
    PlaceAboveGrid(m_oTimeLimitUIs, KDefine::GS_OFFSET_TIME_LIMIT_UIS);
    // Whole seconds, rounded down: 125.8 becomes 125 and shows as 02:05.
    const int nSeconds = static_cast<int>(m_oEngine->RemainPlayTime());
    ExSetText(m_oTLUIsTimeText, CFunc::Format("{0:00}:{1:00}", nSeconds / 60, nSeconds % 60));

    // The gauge is full at the level's limit at first, and at the length of the latest continue
    // after that. Less one, because that continue was sold before the count went up. If continues
    // give 30 seconds plus 10 for each earlier one, then after the second the full time is
    // GetPlayTime(1), or 40, and 10 seconds left fill a quarter.
    const int nFullTime =
        m_nContinueTimes > 0 ? CContinuePopup::GetPlayTime(m_nContinueTimes - 1) : m_oLevelInfo->LimitTime();
    // A level without a time limit shows an empty gauge, and the test on the full time keeps the
    // division away from zero.
    m_oTLUIsGaugeHandler->SetPercent(
        m_oLevelInfo->LimitTime() > 0 && nFullTime > 0 ? m_oEngine->RemainPlayTime() / nFullTime : 0);
}

void CSubGameSceneManager::UpdateTopMenuUIsState() {
    ExSetText(m_oTMUIsSizeText,
              CFunc::Format("{0}x{1}", m_oLevelInfo->NumCells().x, m_oLevelInfo->NumCells().y));
    // IDs count from 0 and the player's numbers from 1, so ID 0 is shown as level 1.
    ExSetText(m_oTMUIsLevelNumText, Access::FormatStr(KDefine::ST_KEY_COMMON_LEVEL_NUM_TEXT_FMT,
                                                      m_oLevelInfo->m_stIDInfo.m_nID + 1));
    ExSetText(m_oTMUIsNumCoinsText, std::to_string(CUserInfoStorage::Inst().UserInfo().NumCoins()));
    // The same test guards GoToNeighbour, so a button is live just when its step would load a
    // level.
    AccessExtension::ExSetInteractable(m_oTMUIsPrevBtn, IsEnablePlay(-1));
    AccessExtension::ExSetInteractable(m_oTMUIsNextBtn, IsEnablePlay(1));
}

// The price is read from the table that the purchase uses, so the label and the charge agree.
void CSubGameSceneManager::UpdateBottomMenuUIsState() {
    ExSetText(m_oBMUIsHintPriceText,
              std::to_string(
                  CSaleItemInfoTable::Inst().GetSaleItemInfo(ESaleItemKinds::GAME_ITEM_HINT).IntPrice()));
}

// The grid's corner is given in the space of the block objects, so it goes through world space
// into that of SubUIs(). Only the height is used: a corner at 300 with an offset of 40 puts the
// UIs at 340. The result is set as a local position, so the UIs' parent has to share the space of
// SubUIs().
void CSubGameSceneManager::PlaceAboveGrid(engine::Object* a_oUIs, engine::Vec3 a_stOffset) const {
    const engine::Vec3 stCorner =
        CAccessExtension::ExToWorld(m_oEngine->GridInfo().m_stGridPivotPos, m_oBlockObjs);
    CExtension::ExSetLocalPosY(a_oUIs, CAccessExtension::ExToLocal(stCorner, SubUIs()).y + a_stOffset.y);
}
