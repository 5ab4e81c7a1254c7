/*
 * Fills one list cell with a stage's name, star counts and progress, and reports a touch on it
 * with the level ID it was given. OnCreate gathers the widgets and hooks up the button, and Init
 * stores the ID and redraws, so creation has to come before Init. The stage and chapter are worked
 * out from that one ID at each redraw.
 */
#include "game/screens/title/chapter_scroller_cell_view.h"

#include "foundation/define/colors.h"
#include "foundation/scene/widgets.h"
#include "foundation/values/format.h"
#include "framework/data/tables/str_table.h"
#include "game/core/levels/episode_info_table.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/define/title_scene.h"
#include "game/core/records/game_info_storage.h"
#include "game/screens/helpers/access.h"
#include "game/screens/helpers/widgets.h"
#include "platform/assets/fields.h"
#include "platform/assets/required.h"

void CChapterScrollerCellView::Read(engine::Fields& a_oFields) {
    a_oFields.ReadRequired("lockUIs", m_oLockUIs);
    a_oFields.ReadRequired("gaugeUIs", m_oGaugeUIs);
}

void CChapterScrollerCellView::OnCreate() {
    m_oNameText = CExtension::ExRequireComponent<engine::Text>(GetObject(), "NameText");
    m_oDescText = CExtension::ExRequireComponent<engine::Text>(GetObject(), "DescText");
    m_oNumStarsText =
        CExtension::ExRequireComponent<engine::Text>(GetObject(), KDefine::TS_OBJ_N_NUM_STARS_TEXT);
    m_oNumStarsStateText = CExtension::ExRequireComponent<engine::Text>(GetObject(), "NumStarsStateText");
    m_oBlindImg = CExtension::ExRequireComponent<engine::Image>(GetObject(), "BlindImg");
    m_oGaugeHandler = CExtension::ExRequireComponent<CGaugeHandler>(GetObject(), "GaugeUIs");

    m_oSelBtn = engine::RequireComponent<engine::Button>(*GetObject());
    // Keeps the normal colour while the button is off, so a locked stage still shows the colour of
    // its kind, set in UpdateUIsState.
    CExtension::ExSetDisableColor(m_oSelBtn, KCDefine::U_COLOR_NORM);
    CExtension::ExAddListener(m_oSelBtn, *this, [this] { OnTouchSelBtn(); });
}

void CChapterScrollerCellView::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    CScrollerCellView::Init(a_stParams.m_stBaseParams, a_stCallbackParams.m_stBaseCallbackParams);
    m_nLevelID = a_stParams.m_nLevelID;
    UpdateUIsState();
}

void CChapterScrollerCellView::UpdateUIsState() {
    const int nStageID = CExtension::ExUniqueLevelIDToStageID(m_nLevelID);
    const int nChapterID = CExtension::ExUniqueLevelIDToChapterID(m_nLevelID);
    const STStageInfo stStageInfo = CEpisodeInfoTable::Inst().GetStageInfo(nStageID, nChapterID);
    const int nNumUnlockStars = stStageInfo.GetUnlockNumTargets(ETargetKinds::SCORE_STARS);
    const int nNumStars = CGameInfoStorage::Inst().GetNumStageStars(nStageID, nChapterID);
    const int nNumLevels = CLevelInfoTable::Inst().GetNumLevelInfos(nStageID, nChapterID);
    // Opening depends on the stars of the whole game, while the count and gauge below use this
    // stage's own. With 30 stars needed, a total of 30 opens the stage even if none were won in
    // it.
    const bool bIsOpen = CGameInfoStorage::Inst().TotalNumStars() >= nNumUnlockStars;

    m_oLockUIs->SetActive(!bIsOpen);
    m_oBlindImg->GetObject()->SetActive(!bIsOpen);
    m_oGaugeUIs->SetActive(bIsOpen);
    AccessExtension::ExSetInteractable(m_oSelBtn, bIsOpen);
    m_oSelBtn->TargetGraphic()->SetColor(Access::GetScrollerCellViewColor(stStageInfo.m_eStageKinds));

    m_oNameText->SetText(CStrTable::Inst().GetStr(Access::GetTextOrUnknown(stStageInfo.m_oName)));
    m_oDescText->SetText(CStrTable::Inst().GetStr(Access::GetTextOrUnknown(stStageInfo.m_oDesc)));
    m_oNumStarsText->SetText(std::to_string(nNumUnlockStars));
    m_oNumStarsStateText->SetText(CFunc::Format("{0}/{1}", nNumStars, nNumLevels));
    // A stage with no levels gets 0 in place of a division by zero. Otherwise 12 stars over 20
    // levels give 0.6.
    m_oGaugeHandler->SetPercent(
        nNumLevels > 0 ? static_cast<float>(nNumStars) / static_cast<float>(nNumLevels) : 0);
}

void CChapterScrollerCellView::OnTouchSelBtn() {
    // Copied to a local first, so the function being run stays alive even if it replaces the
    // cell's own callbacks. An unset one is skipped.
    if (const auto oCallback = m_stCallbackParams.m_oSelCallback) {
        oCallback(this, m_nLevelID);
    }
}
