/*
 * Dresses a level button from its zero-based level ID and the stage's number of cleared levels.
 * SetupLevelBtn sets the lock, number, background and switch, then SetupBadges adds reward and
 * result marks from the episode table and the saved clear record. Child parts that are shown or
 * hidden by name may be absent from the button.
 */
#include "game/screens/title/level_btn.h"

#include "foundation/scene/widgets.h"
#include "framework/data/res_manager.h"
#include "framework/ui/touch_widgets.h"
#include "game/core/levels/episode_info_table.h"
#include "game/core/records/define/resources.h"
#include "game/core/records/game_info_storage.h"
#include "platform/assets/required.h"

namespace {

void ShowPart(engine::Object* a_oBtnObj, const char* a_oName, bool a_bIsShow) {
    if (engine::Object* oPart = CExtension::ExFindChild(a_oBtnObj, a_oName)) {
        oPart->SetActive(a_bIsShow);
    }
}

void SetupBadges(engine::Object* a_oBtnObj, const STIDInfo& a_stIDInfo) {
    const auto [nID, nStageID, nChapterID] = a_stIDInfo;
    const auto stLevelInfo = CEpisodeInfoTable::Inst().TryGetLevelInfo(nID, nStageID, nChapterID);
    // A level that the episode table lacks keeps its badges as they were.
    if (!stLevelInfo) {
        return;
    }
    const bool bHasReward = stLevelInfo->m_eRewardKinds != ERewardKinds::NONE;
    ShowPart(a_oBtnObj, "LockImg", !bHasReward);
    ShowPart(a_oBtnObj, "RewardImg", bHasReward);

    if (const auto oClearInfo = CGameInfoStorage::Inst().TryGetClearInfo(nID, nStageID, nChapterID)) {
        // A lower best score is the better one: with a target of 10, a best of 10 shows the stars
        // and 11 the check mark.
        const bool bIsPerfect =
            oClearInfo->BestScore() <= stLevelInfo->GetNumTargets(ETargetKinds::NORM_TARGET);
        ShowPart(a_oBtnObj, "StarsImg", bIsPerfect);
        ShowPart(a_oBtnObj, "CheckImg", !bIsPerfect);
    }
}

}  // namespace

void Func::SetupLevelBtn(engine::Object* a_oBtnObj, const STIDInfo& a_stIDInfo, int a_nNumClears) {
    const int nID = a_stIDInfo.m_nID;
    // With 3 clears, IDs 0 to 2 are cleared, 3 is open and next to play, and 4 onwards are locked.
    // The label adds one, so ID 3 reads as 4.
    const bool bIsOpen = nID <= a_nNumClears;
    ShowPart(a_oBtnObj, "LockUIs", !bIsOpen);
    ShowPart(a_oBtnObj, "ClearUIs", nID < a_nNumClears);
    ShowPart(a_oBtnObj, "LevelText", bIsOpen);
    CExtension::ExSetText(CExtension::ExFindComponent<engine::Text>(a_oBtnObj, "LevelText"),
                          std::to_string(nID + 1));

    const char* oImgPath = nID == a_nNumClears ? KDefine::G_IMG_P_ORANGE_BTN : KDefine::G_IMG_P_BLUE_BTN;
    // Its own background and switch, which its page cannot do without.
    engine::RequireOwnComponent<engine::Image>(*a_oBtnObj)
        ->SetSprite(CResManager::Inst().GetRes<engine::Sprite>(oImgPath));
    engine::RequireOwnComponent<CTouchInteractable>(*a_oBtnObj)->SetInteractable(bIsOpen);
    SetupBadges(a_oBtnObj, a_stIDInfo);
}
