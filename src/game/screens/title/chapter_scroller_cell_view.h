#pragma once

#include <string>

#include "framework/ui/gauge_handler.h"
#include "framework/ui/scroller_cell_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

// One stage in a chapter's list. It is open once the player's stars, from all stages, reach its count.
class CChapterScrollerCellView : public CScrollerCellView {
public:
    struct STParams {
        CScrollerCellView::STParams m_stBaseParams;
        // The unique ID of the stage's first level.
        std::int64_t m_nLevelID = 0;
    };

    struct STCallbackParams {
        CScrollerCellView::STCallbackParams m_stBaseCallbackParams;
    };

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    using CScrollerCellView::Init;
    void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);
    void UpdateUIsState();

private:
    void OnTouchSelBtn();

    std::int64_t m_nLevelID = 0;
    engine::Handle<engine::Text> m_oNameText;
    engine::Handle<engine::Text> m_oDescText;
    engine::Handle<engine::Text> m_oNumStarsText;
    engine::Handle<engine::Text> m_oNumStarsStateText;
    engine::Handle<engine::Image> m_oBlindImg;
    engine::Handle<engine::Button> m_oSelBtn;
    engine::Handle<CGaugeHandler> m_oGaugeHandler;
    engine::Handle<engine::Object> m_oLockUIs;
    engine::Handle<engine::Object> m_oGaugeUIs;
};

namespace Access {

// For a name or description that the episode table may lack.
inline std::string GetTextOrUnknown(const std::string& a_oText) {
    return a_oText.empty() ? "Unknown" : a_oText;
}

}  // namespace Access
