// The home of the game. What shows follows from three values, the contents, home and level types: a handler
// sets them and calls UpdateUIsState.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "framework/core/scene_bases.h"
#include "framework/ui/scroller_cell_view.h"
#include "platform/ui/button.h"
#include "platform/ui/pager.h"
#include "platform/ui/text.h"

// The scene is also the ListSource of its own chapter lists: a ListView asks it for counts,
// heights and cells, and GetChapterID tells from the sender which chapter is meant. In the level
// part a tap on a stage cell fills the stage pager, and a tap on a level button there starts that
// level. m_eLevelUIsType decides which of the two level pagers the heading and the turning of
// pages work on, so it has to be set before UpdateUIsState or VisibleLevelScrollSnap is called.
class CSubTitleSceneManager : public CTitleSceneManager, public engine::ListSource {
public:
    // MAX_VAL follows the last real value and so equals their number, here 2.
    enum class EHomeUIsType : int { NONE = -1, TITLE, LEVEL, MAX_VAL };
    enum class ELevelUIsType : int { NONE = -1, STAGE, CHAPTER, MAX_VAL };
    // The pages of the contents pager, in their order.
    enum class EContentsType : int { NONE = -1, STORE, HOME, EVENT, MAX_VAL };

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override;
    void OnMessage(std::string_view a_oName, const std::any& a_oParams) override;
    void OnReceiveNavStackEvent(ENavStackEvent a_eEvent) override;

    void UpdateUIsState();

    // Each chapter has a list, with a cell for each of its stages.
    int GetNumberOfCells(engine::ListView* a_oSender) override;
    float GetCellViewSize(engine::ListView* a_oSender, int a_nDataIdx) override;
    engine::ListCell* GetCellView(engine::ListView* a_oSender, int a_nDataIdx, int a_nCellIdx) override;

private:
    // Each button with what it does.
    using BtnListeners = std::vector<std::pair<engine::Button*, std::function<void()>>>;

    void SetupAwake();
    BtnListeners FindMenuUIs();
    void SetupVerText();
    void ListenToPageViews();
    void ShowContents(EContentsType a_eType);
    void OnChangePage(engine::Pager* a_oSender);
    void OnTouchPlayBtn();
    void OnTouchBackBtn();
    void ShowQuitPopup();

    void SendFirstStartLogs();
    void HandleFirstPlay();
    void OfferUpdate();

    void SetupLevelUIs();
    void SetupChapterPage();
    // Empties the stage pager at once and fills it in a later call, so its pages are not there yet
    // when this returns.
    void SetupStagePageViewPages(std::int64_t a_nLevelID);
    void SetupStagePageViewPage(engine::Object* a_oPageUIs, int a_nPage, std::int64_t a_nLevelID);
    void UpdateLevelTopMenuUIsState();
    void TurnLevelPage(int a_nOffset);
    // The ID stands for a whole stage: its level part is 0, and the handler uses the stage and
    // chapter parts.
    void OnTouchSSCVSelBtn(CScrollerCellView* a_oSender, std::int64_t a_nLevelID);
    void OnTouchSPCVSelBtn(std::int64_t a_nLevelID);
    engine::Pager* VisibleLevelScrollSnap() const;
    int GetChapterID(const engine::ListView* a_oScroller) const;

    // Stays 0 until a stage is tapped; the heading looks up the stage name with it in both level
    // views.
    int m_nSelStageID = 0;
    EHomeUIsType m_eHomeUIsType = EHomeUIsType::TITLE;
    ELevelUIsType m_eLevelUIsType = ELevelUIsType::CHAPTER;
    EContentsType m_eContentsType = EContentsType::HOME;

    engine::Handle<engine::Text> m_oVerText;
    engine::Handle<engine::Pager> m_oScrollSnap;
    // Refilled for each chosen stage, while the chapter pager gets its pages once, in
    // SetupLevelUIs.
    engine::Handle<engine::Pager> m_oLUIsStageScrollSnap;
    // Its current page number doubles as the chapter ID.
    engine::Handle<engine::Pager> m_oLUIsChapterScrollSnap;
    // By chapter ID.
    std::vector<engine::Handle<engine::ListView>> m_oLUIsChapterScrollerList;

    engine::Handle<engine::Text> m_oTMUIsNumCoinsText;
    engine::Handle<engine::Text> m_oTMUIsNumStarsText;
    engine::Handle<engine::Text> m_oLTMUIsLevelText;
    engine::Handle<engine::Button> m_oLTMUIsPrevBtn;
    engine::Handle<engine::Button> m_oLTMUIsNextBtn;
    engine::Handle<engine::Button> m_oBMUIsBackBtn;

    engine::Handle<engine::Object> m_oTitleUIs;
    engine::Handle<engine::Object> m_oLevelUIs;
    engine::Handle<engine::Object> m_oTopMenuUIs;
    engine::Handle<engine::Object> m_oLevelTopMenuUIs;
    engine::Handle<engine::Object> m_oBottomMenuUIs;
    engine::Handle<engine::Object> m_oContentsBottomMenuUIs;
};
