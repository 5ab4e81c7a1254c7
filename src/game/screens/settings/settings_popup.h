/*
 * Declares the settings popup and the factory that opens it. Touches on its buttons come in
 * through private handlers, and those of the switches end by bringing the icons up to date.
 */
#pragma once

#include "foundation/define/templates.h"
#include "game/core/records/define/popups.h"
#include "game/screens/helpers/sub_popups.h"

// Each switch is saved as it is touched.
class CSettingsPopup : public CSubPopup {
public:
    void OnCreate() override;

protected:
    void SetupContents() override;

private:
    void UpdateUIsState();
    void OnTouchBGSndBtn();
    void OnTouchFXSndsBtn();
    void OnTouchNotiBtn();
    void OnTouchReviewBtn();
    void OnTouchSupportsBtn();
    void OnTouchSyncBtn();

    // Set in OnCreate, and used by UpdateUIsState to change the icons.
    engine::Handle<engine::Button> m_oBGSndBtn;
    engine::Handle<engine::Button> m_oFXSndsBtn;
    engine::Handle<engine::Button> m_oNotiBtn;
};

namespace Func {

inline constexpr STPopupFactory<CSettingsPopup> ShowSettingsPopup{KDefine::G_OBJ_N_SETTINGS_POPUP,
                                                                  KCDefine::U_OBJ_P_G_SETTINGS_POPUP};

}  // namespace Func
