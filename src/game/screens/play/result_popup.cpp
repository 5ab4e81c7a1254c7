/*
 * Shows how a level ended and hands the player's choice back to the code that opened the popup.
 * Init has to store the parameters before SetupContents, which fills the texts and locks the next
 * and retry buttons. OnShow then plays the star and ribbon animations, and their end unlocks those
 * buttons and may offer the level's reward. The three buttons meet in Answer, which logs the
 * choice and runs the matching callback. A null m_oClearInfo stands for a failed level throughout,
 * while m_oLevelInfo is read without a check and must be set.
 */
#include "game/screens/play/result_popup.h"

#include "foundation/scene/messages.h"
#include "foundation/scene/placement.h"
#include "framework/core/scene_manager.h"
#include "game/core/records/define/table_keys.h"
#include "game/core/records/game_info_storage.h"
#include "game/screens/helpers/access.h"
#include "game/screens/helpers/animations.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/popups/reward_acquire_popup.h"

void CResultPopup::OnCreate() {
    CSubPopup::OnCreate();
    SetIsIgnoreNavStackEvent(true);

    m_oScoreText = FindPart<engine::Text>("ScoreText");
    m_oMsgText = FindPart<engine::Text>("MsgText");
    m_oStarsImg = NeedPart<engine::Image>("StarsImg");
    m_oRibbonImg = NeedPart<engine::Image>("RibbonImg");
    m_oCompleteImg = NeedPart<engine::Image>("CompleteImg");
    m_oClearUIs = CExtension::ExRequireChild(m_oContents, "ClearUIs");
    m_oClearFailUIs = CExtension::ExRequireChild(m_oContents, "ClearFailUIs");

    m_oNextBtn = HookBtn("NextBtn", &CResultPopup::OnTouchNextBtn);
    m_oRetryBtn = HookBtn("RetryBtn", &CResultPopup::OnTouchRetryBtn);
    HookBtn("LeaveBtn", &CResultPopup::OnTouchLeaveBtn);
}

void CResultPopup::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    Init();
    m_stParams = a_stParams;
    m_stCallbackParams = a_stCallbackParams;
}

void CResultPopup::SetupContents() {
    CSubPopup::SetupContents();
    UpdateUIsState();
    SetIsEnablePlayBtns(false);
}

void CResultPopup::UpdateUIsState() {
    // Exactly one of the two groups is on: clear info present means cleared, null means failed.
    m_oClearUIs->SetActive(m_stParams.m_oClearInfo != nullptr);
    m_oClearFailUIs->SetActive(m_stParams.m_oClearInfo == nullptr);
    m_oRibbonImg->GetObject()->SetActive(m_stParams.m_bIsComplete);
    m_oCompleteImg->GetObject()->SetActive(m_stParams.m_bIsComplete);

    CExtension::ExSetText(m_oScoreText, std::to_string(m_stParams.m_nScore));
    CExtension::ExSetText(m_oMsgText,
                          Access::FormatStr(KDefine::ST_KEY_RESULT_P_MSG_TEXT_FMT, m_stParams.m_nScore));

    // Their animations grow them.
    CExtension::ExSetScale(m_oStarsImg->GetObject(), 0);
    CExtension::ExSetScale(m_oRibbonImg->GetObject(), 0);
}

// The leave button is left out, so the player can go while the animations still run.
void CResultPopup::SetIsEnablePlayBtns(bool a_bIsEnable) {
    AccessExtension::ExSetInteractable(m_oNextBtn, a_bIsEnable);
    AccessExtension::ExSetInteractable(m_oRetryBtn, a_bIsEnable);
}

void CResultPopup::OnShow() {
    std::vector<engine::TweenAnimation*> oAniList;
    for (const engine::Object* oObj : {m_oStarsImg->GetObject(), m_oRibbonImg->GetObject()}) {
        // The ribbon is inactive unless m_bIsComplete is set, so an ordinary clear plays the star
        // alone. An object without an animation is skipped and keeps the scale 0 from
        // UpdateUIsState.
        if (auto* oAni = oObj->GetInChildren<engine::TweenAnimation>(); oAni && oObj->IsActive()) {
            oAniList.push_back(oAni);
        }
    }
    Func::PlayAnis(oAniList, engine::Bind(this, &CResultPopup::OnCompleteShowAnis));
}

void CResultPopup::OnCompleteShowAnis() {
    SetIsEnablePlayBtns(true);
    // The names bind by position, so they must follow the order of the fields in m_stIDInfo.
    const auto [nID, nStageID, nChapterID] = m_stParams.m_oLevelInfo->m_stIDInfo;
    // A level's reward is offered until it is marked as taken; a replay after that only unlocks
    // the buttons.
    if (m_stParams.m_oLevelInfo->RewardKinds() != ERewardKinds::NONE &&
        !CGameInfoStorage::Inst().IsAcquireRewardLevel(nID, nStageID, nChapterID)) {
        ShowRewardAcquirePopup();
    }
}

void CResultPopup::ShowRewardAcquirePopup() {
    // The ids are copied into the lambda, so marking the level does not need this popup. The mark
    // goes along with the grant of the reward, not with the closing of its popup.
    const auto oMarkTaken = [stIDInfo = m_stParams.m_oLevelInfo->m_stIDInfo] {
        CGameInfoStorage::Inst().AddAcquireRewardLevel(stIDInfo.m_nID, stIDInfo.m_nStageID,
                                                       stIDInfo.m_nChapterID);
    };
    // The scene's coin counter shows through behind this popup.
    const auto oShowTaken = [](CPopup*) {
        CExtension::ExSendMsg(CSceneManager::RootSceneManager()->GetObject(), "UpdateUIsState");
    };
    Func::OfferReward(CSceneManager::PopupUIs(),
                      CRewardInfoTable::Inst().GetRewardInfo(m_stParams.m_oLevelInfo->RewardKinds()),
                      ERewardAcquirePopupType::CLEAR, oShowTaken, oMarkTaken);
}

// Closing counts as leaving, so it is logged and answered like the leave button.
void CResultPopup::OnTouchCloseBtn() {
    CSubPopup::OnTouchCloseBtn();
    OnTouchLeaveBtn();
}

void CResultPopup::Answer(const char* a_oBtnName, const PopupCallback& a_oCallback) {
    // Logged first, since the callback may lead to another scene, and this popup goes with its
    // scene.
    LogFunc::SendCSceneClear(m_stParams.m_oLevelInfo->LevelID(), a_oBtnName);
    CFunc::Dispatch(a_oCallback, this);
}
