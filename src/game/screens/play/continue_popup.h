#pragma once

#include "foundation/define/templates.h"
#include "game/core/levels/level_info.h"
#include "game/core/records/define/popups.h"
#include "game/screens/helpers/sub_popups.h"

// The time is up: buy more, try again or leave. Each continue in a scene costs more and gives more than the
// last.
class CContinuePopup : public CSubPopup {
public:
    struct STParams {
        // How many have been bought already.
        int m_nContinueTimes = 0;
        std::shared_ptr<CLevelInfo> m_oLevelInfo;
    };

    struct STCallbackParams {
        PopupCallback m_oRetryCallback;
        PopupCallback m_oLeaveCallback;
        // Told the seconds that were bought.
        std::function<void(CPopup*, int)> m_oContinueCallback;
    };

    // The seconds that a continue gives after that many others.
    static int GetPlayTime(int a_nContinueTimes);

    void OnCreate() override;
    bool IsIgnoreCloseBtn() const override { return true; }

    using CSubPopup::Init;
    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);

protected:
    void SetupContents() override;
    void OnTouchCloseBtn() override;

private:
    int ExtraPrice() const;
    int Price() const;

    void UpdateUIsState();
    void OnTouchContinueBtn();
    void OnTouchRetryBtn();
    void OnTouchLeaveBtn();

    STParams m_stParams;
    STCallbackParams m_stCallbackParams;
    engine::Handle<engine::Text> m_oPriceText;
    engine::Handle<engine::Text> m_oTimeText;
};

namespace Func {

inline constexpr STPopupFactory<CContinuePopup> ShowContinuePopup{KDefine::G_OBJ_N_CONTINUE_POPUP,
                                                                  KCDefine::U_OBJ_P_G_CONTINUE_POPUP};

}  // namespace Func
