/*
 * Declares the popup for a level's end, opened through ShowResultPopup with one struct of results
 * and one of callbacks. It decides nothing about where to go: each button passes its log name and
 * its callback to Answer, and the opener does the rest.
 */
#pragma once

#include "foundation/define/templates.h"
#include "game/core/levels/level_info.h"
#include "game/core/records/clear_info.h"
#include "game/core/records/define/popups.h"
#include "game/screens/helpers/sub_popups.h"

// The end of a level: its score, its star, its reward, and where to go next. It is never closed, and goes
// with the scene.
class CResultPopup : public CSubPopup {
public:
    struct STParams {
        int m_nScore = 0;
        // Must not be null: the reward check and the log of every button read it.
        std::shared_ptr<CLevelInfo> m_oLevelInfo;
        // Null when the level was failed; this alone picks between the clear and the fail layout.
        std::shared_ptr<CClearInfo> m_oClearInfo;
        // The level's best is perfect, whether or not this clear was.
        bool m_bIsComplete = false;
    };

    // One callback for each way out; each is handed this popup.
    struct STCallbackParams {
        PopupCallback m_oNextCallback;
        PopupCallback m_oRetryCallback;
        PopupCallback m_oLeaveCallback;
    };

    void OnCreate() override;
    bool IsIgnoreCloseBtn() const override { return true; }

    using CSubPopup::Init;
    // Stores copies of both structs, so the caller's may go once this returns.
    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);

protected:
    void SetupContents() override;
    void OnShow() override;
    void OnTouchCloseBtn() override;

private:
    void UpdateUIsState();
    void SetIsEnablePlayBtns(bool a_bIsEnable);
    void OnCompleteShowAnis();
    void ShowRewardAcquirePopup();

    // The name is what the log receives, so changing it splits the statistics of this button.
    void OnTouchNextBtn() { Answer("next", m_stCallbackParams.m_oNextCallback); }
    void OnTouchRetryBtn() { Answer("retry", m_stCallbackParams.m_oRetryCallback); }
    void OnTouchLeaveBtn() { Answer("leave", m_stCallbackParams.m_oLeaveCallback); }
    void Answer(const char* a_oBtnName, const PopupCallback& a_oCallback);

    STParams m_stParams;
    STCallbackParams m_stCallbackParams;

    engine::Handle<engine::Text> m_oScoreText;
    engine::Handle<engine::Text> m_oMsgText;
    engine::Handle<engine::Image> m_oStarsImg;
    engine::Handle<engine::Image> m_oRibbonImg;
    engine::Handle<engine::Image> m_oCompleteImg;
    engine::Handle<engine::Button> m_oNextBtn;
    engine::Handle<engine::Button> m_oRetryBtn;
    engine::Handle<engine::Object> m_oClearUIs;
    engine::Handle<engine::Object> m_oClearFailUIs;
};

namespace Func {

inline constexpr STPopupFactory<CResultPopup> ShowResultPopup{KDefine::G_OBJ_N_RESULT_POPUP,
                                                              KCDefine::U_OBJ_P_G_RESULT_POPUP};

}  // namespace Func
