// The level selection: a page for each chapter, listing its stages, and the chosen stage's pages of levels.
#include <algorithm>

#include "foundation/scene/deferred_calls.h"
#include "foundation/scene/widgets.h"
#include "foundation/values/format.h"
#include "framework/core/scene_loader.h"
#include "framework/data/res_manager.h"
#include "framework/data/tables/str_table.h"
#include "game/core/levels/episode_info_table.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/define/title_scene.h"
#include "game/core/records/game_info_storage.h"
#include "game/screens/helpers/log_func.h"
#include "game/screens/helpers/widgets.h"
#include "game/screens/title/chapter_scroller_cell_view.h"
#include "game/screens/title/level_btn.h"
#include "game/screens/title/sub_title_scene_manager.h"
#include "platform/assets/required.h"
#include "platform/ui/layout.h"

using CExtension::ExUniqueLevelIDToChapterID;
using CExtension::ExUniqueLevelIDToStageID;

namespace {

constexpr float DELAY_RELOAD_CHAPTER = 0.15f;

std::shared_ptr<engine::Template> GetTemplate(const char* a_oObjPath) {
    return CResManager::Inst().RequireRes<engine::Template>(a_oObjPath);
}

// With its dot.
engine::Object* AddPage(engine::Pager* a_oScrollSnap, const char* a_oObjPath) {
    // The dot is made before the page, so the count is still the old one: the first page gets a
    // dot named 1, the third one named 3.
    CFactory::CreateCloneObj(std::to_string(a_oScrollSnap->PageCount() + 1),
                             KDefine::TS_OBJ_P_L_UIS_PAGINATION, a_oScrollSnap->Pagination());
    return a_oScrollSnap->AddPage(*GetTemplate(a_oObjPath));
}

}  // namespace

// Works only once the list stands in m_oLUIsChapterScrollerList, since the chapter is the list's
// position there.
int CSubTitleSceneManager::GetNumberOfCells(engine::ListView* a_oSender) {
    return CLevelInfoTable::Inst().GetNumStageInfos(GetChapterID(a_oSender));
}

// All cells are cloned from one template, so its height holds for any index and the lists need no
// measuring of their own.
float CSubTitleSceneManager::GetCellViewSize(engine::ListView*, int) {
    return GetTemplate(KDefine::TS_OBJ_P_L_UIS_CHAPTER_SCROLLER_CELL_VIEW)->Size().y;
}

engine::ListCell* CSubTitleSceneManager::GetCellView(engine::ListView* a_oSender, int a_nDataIdx, int) {
    // A cell template without a CChapterScrollerCellView makes this cast throw std::bad_cast.
    auto& oCellView = dynamic_cast<CChapterScrollerCellView&>(
        *a_oSender->TakeCell(*GetTemplate(KDefine::TS_OBJ_P_L_UIS_CHAPTER_SCROLLER_CELL_VIEW)));
    // Level 0 of the stage stands for the stage as a whole. The index in the list is the stage ID,
    // so the third cell of the second chapter's list gets the ID made from 0, 2, 1.
    const CChapterScrollerCellView::STParams stParams{
        {a_oSender}, CFactory::MakeUniqueLevelID(0, a_nDataIdx, GetChapterID(a_oSender))};
    // Names count from one while the IDs count from zero: index 0 becomes Stage1.
    oCellView.GetObject()->SetName(CFunc::Format("Stage{0}", a_nDataIdx + 1));
    oCellView.Init(stParams, {{engine::Bind(this, &CSubTitleSceneManager::OnTouchSSCVSelBtn)}});
    return &oCellView;
}

// Needs m_oLevelUIs to be set. Call it once, because a second call would append all chapter pages
// again, and the later pages would no longer match a chapter ID.
void CSubTitleSceneManager::SetupLevelUIs() {
    m_oLUIsStageScrollSnap =
        CExtension::ExRequireComponent<engine::Pager>(m_oLevelUIs, KDefine::TS_OBJ_N_L_UIS_STAGE_PAGE_VIEW);
    m_oLUIsChapterScrollSnap =
        CExtension::ExRequireComponent<engine::Pager>(m_oLevelUIs, KDefine::TS_OBJ_N_L_UIS_CHAPTER_PAGE_VIEW);
    // One page and one list are appended per chapter, in the order of the IDs. This keeps page
    // number, position in m_oLUIsChapterScrollerList and chapter ID equal, which GetChapterID and
    // UpdateLevelTopMenuUIsState depend on.
    for (int i = 0; i < CLevelInfoTable::Inst().NumChapterInfos(); ++i) {
        SetupChapterPage();
    }
}

void CSubTitleSceneManager::SetupChapterPage() {
    const engine::Handle<engine::ListView> oScroller = engine::RequireComponent<engine::ListView>(
        *AddPage(m_oLUIsChapterScrollSnap, KDefine::TS_OBJ_P_L_UIS_CHAPTER_RECYCLE_VIEW));
    oScroller->SetSource(this);
    // Has to happen before the delayed Reload, which makes the list ask for its cells: for a list
    // not found here, GetChapterID returns the size of the vector, which is no chapter.
    m_oLUIsChapterScrollerList.push_back(oScroller);
    // The handle is captured by value, as the local one is gone when the call runs.
    CExtension::ExLateCallFunc(
        this, [oScroller](engine::Component*) { oScroller->Reload(); }, DELAY_RELOAD_CHAPTER);
}

void CSubTitleSceneManager::SetupStagePageViewPages(std::int64_t a_nLevelID) {
    // Taken over at once, not in the late call, so the heading already has the new stage if it is
    // updated in between.
    m_nSelStageID = ExUniqueLevelIDToStageID(a_nLevelID);
    CExtension::ExRemovePages(m_oLUIsStageScrollSnap);

    CExtension::ExLateCallFunc(this, [this, a_nLevelID](engine::Component*) {
        constexpr int PAGE_SIZE = KDefine::TS_MAX_NUM_LEVELS_IN_PAGE;
        const int nChapterID = ExUniqueLevelIDToChapterID(a_nLevelID);
        const int nNumLevels = CLevelInfoTable::Inst().GetNumLevelInfos(m_nSelStageID, nChapterID);
        const int nNumClears = CGameInfoStorage::Inst().GetNumClearInfos(m_nSelStageID, nChapterID);
        // Rounds up, so a last page that is partly filled still counts. Were a page to hold 15
        // levels, 31 levels would give (31 + 14) / 15 = 3 pages, and 30 would give 44 / 15 = 2.
        const int nNumPages = (nNumLevels + PAGE_SIZE - 1) / PAGE_SIZE;

        // Two taps within one slow frame come here twice.
        for (int i = m_oLUIsStageScrollSnap->PageCount(); i < nNumPages; ++i) {
            SetupStagePageViewPage(AddPage(m_oLUIsStageScrollSnap, KDefine::TS_OBJ_P_L_UIS_STAGE_PAGE), i,
                                   a_nLevelID);
        }
        UpdateUIsState();
        // Opens the page of the level that follows the cleared ones. With 15 to a page, 20 clears
        // give page 1, the second. When all 30 of 30 levels are cleared, 30 / 15 = 2 lies past the
        // end, and the minimum brings it back to page 1.
        m_oLUIsStageScrollSnap->GoToPage(std::min(nNumClears / PAGE_SIZE, nNumPages - 1));
    });
}

// The page template has to hold rows as its first children, and each row its buttons, enough for
// TS_MAX_NUM_LEVELS_IN_PAGE in all. Buttons past the stage's last level are switched off, not
// removed, so the last page keeps the grid of the others.
void CSubTitleSceneManager::SetupStagePageViewPage(engine::Object* a_oPageUIs, int a_nPage,
                                                   std::int64_t a_nLevelID) {
    const int nStageID = ExUniqueLevelIDToStageID(a_nLevelID);
    const int nChapterID = ExUniqueLevelIDToChapterID(a_nLevelID);
    const int nNumLevels = CLevelInfoTable::Inst().GetNumLevelInfos(nStageID, nChapterID);
    const int nNumClears = CGameInfoStorage::Inst().GetNumClearInfos(nStageID, nChapterID);

    // A child that is not there is handed on as null, together with its parent and its place
    // counted from one, so the error can say which part of the template is lacking.
    const auto oChild = [](const engine::Object* a_oParent, std::size_t a_nIdx) {
        const auto& oChildren = a_oParent->Children();
        return engine::Require(a_nIdx < oChildren.size() ? oChildren[a_nIdx] : nullptr, *a_oParent,
                               CFunc::Format("child {0}", a_nIdx + 1));
    };
    for (int i = 0; i < KDefine::TS_MAX_NUM_LEVELS_IN_PAGE; ++i) {
        // Quotient and remainder turn the running number into row and place: with 5 to a row,
        // button 7 is in row 1 at place 2, both counted from zero.
        const engine::Object* oRow = oChild(a_oPageUIs, i / KDefine::TS_MAX_NUM_LEVELS_IN_ROW);
        engine::Object* oBtnObj = oChild(oRow, i % KDefine::TS_MAX_NUM_LEVELS_IN_ROW);
        // Level IDs run on across the pages: with 15 to a page, button 4 of page 2 is level 2 * 15
        // + 4 = 34.
        const int nID = a_nPage * KDefine::TS_MAX_NUM_LEVELS_IN_PAGE + i;

        oBtnObj->SetActive(nID < nNumLevels);
        Func::SetupLevelBtn(oBtnObj, {nID, nStageID, nChapterID}, nNumClears);
        engine::LayOutNow(oBtnObj);
        // Copies the three numbers, which are locals of this call and this round of the loop, and
        // builds the ID only at the tap.
        CExtension::ExAddListener(engine::RequireOwnComponent<engine::Button>(*oBtnObj), *this, [=, this] {
            OnTouchSPCVSelBtn(CFactory::MakeUniqueLevelID(nID, nStageID, nChapterID));
        });
    }
}

void CSubTitleSceneManager::UpdateLevelTopMenuUIsState() {
    const auto& oTable = CEpisodeInfoTable::Inst();
    // Read from the chapter pager even while the stage pager shows, so that pager must stand on
    // the chapter of the chosen stage; OnTouchSSCVSelBtn sees to that.
    const int nChapterID = m_oLUIsChapterScrollSnap->CurrentPage();
    const char* oFmt =
        m_eLevelUIsType == ELevelUIsType::STAGE ? KDefine::G_TEXT_FMT_STAGE : KDefine::G_TEXT_FMT_CHAPTER;
    // Both formats get the same two arguments, the chapter name first and the stage name second,
    // so a format text has to keep to that order.
    m_oLTMUIsLevelText->SetText(CFunc::Format(
        oFmt, CStrTable::Inst().GetStr(Access::GetTextOrUnknown(oTable.GetChapterInfo(nChapterID).m_oName)),
        CStrTable::Inst().GetStr(
            Access::GetTextOrUnknown(oTable.GetStageInfo(m_nSelStageID, nChapterID).m_oName))));

    const engine::Pager* oScrollSnap = VisibleLevelScrollSnap();
    // The buttons go dead at the ends: of three pages, page 0 allows only the next button, page 1
    // both, and page 2 only the previous one.
    AccessExtension::ExSetInteractable(m_oLTMUIsPrevBtn, oScrollSnap->CurrentPage() > 0);
    AccessExtension::ExSetInteractable(m_oLTMUIsNextBtn,
                                       oScrollSnap->CurrentPage() < oScrollSnap->PageCount() - 1);
}

// The pager itself stops at its ends.
void CSubTitleSceneManager::TurnLevelPage(int a_nOffset) {
    // The offset counts from the current page of whichever pager is in use, so the same buttons
    // serve both level views.
    engine::Pager* oScrollSnap = VisibleLevelScrollSnap();
    oScrollSnap->GoToPage(oScrollSnap->CurrentPage() + a_nOffset);
}

void CSubTitleSceneManager::OnTouchSSCVSelBtn(CScrollerCellView*, std::int64_t a_nLevelID) {
    // A cell can be tapped while its page is still sliding out, and the heading names the current page.
    m_oLUIsChapterScrollSnap->GoToPage(ExUniqueLevelIDToChapterID(a_nLevelID));
    // Comes before the pages are rebuilt, because the late call there ends in UpdateUIsState,
    // which has to see the stage view as chosen.
    m_eLevelUIsType = ELevelUIsType::STAGE;
    SetupStagePageViewPages(a_nLevelID);
}

void CSubTitleSceneManager::OnTouchSPCVSelBtn(std::int64_t a_nLevelID) {
    auto& oStorage = CGameInfoStorage::Inst();
    // Has to come first: the log line below reads the level back from PlayLevelInfo, which this
    // call sets up.
    oStorage.SetupPlayLevelInfo(CExtension::ExUniqueLevelIDToID(a_nLevelID), EPlayMode::NORM,
                                ExUniqueLevelIDToStageID(a_nLevelID), ExUniqueLevelIDToChapterID(a_nLevelID));
    LogFunc::SendIScenePlay(oStorage.PlayLevelInfo()->LevelID());
    CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_GAME);
}

// Any type other than STAGE, NONE included, gives the chapter pager.
engine::Pager* CSubTitleSceneManager::VisibleLevelScrollSnap() const {
    return m_eLevelUIsType == ELevelUIsType::STAGE ? m_oLUIsStageScrollSnap : m_oLUIsChapterScrollSnap;
}

// The result is the position of the list. A list that is not registered gives the number of lists,
// one past the last valid chapter ID, so callers must pass one made by SetupChapterPage.
int CSubTitleSceneManager::GetChapterID(const engine::ListView* a_oScroller) const {
    const auto& oList = m_oLUIsChapterScrollerList;
    return static_cast<int>(std::ranges::find(oList, a_oScroller, &engine::Handle<engine::ListView>::Get) -
                            oList.begin());
}
