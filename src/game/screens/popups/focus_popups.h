// Overlays that dim the screen around a few of its parts. No screen opens them yet.
#pragma once

#include "foundation/define/templates.h"
#include "game/core/records/define/episode_enums.h"
#include "game/core/records/define/popups.h"
#include "game/screens/helpers/sub_popups.h"

// A popup that brings its own dimming image, and so switches off the usual background and
// animations. It takes over the objects it is given and reports touches on the dimming with itself
// as the first argument.
class CFocusPopup : public CSubPopup {
public:
    using PointerCallback = std::function<void(CFocusPopup*, const engine::PointerEvent&)>;

    struct STParams {
        // They are moved into the popup, above the dimming, and go with it.
        std::vector<engine::Handle<engine::Object>> m_oContentsUIsList;
    };

    // The touches on the dimmed part.
    struct STCallbackParams {
        // Begin, move and end are forwarded separately; Init copies each, so the struct need not
        // outlive the call.
        PointerCallback m_oBeginCallback;
        PointerCallback m_oMoveCallback;
        PointerCallback m_oEndCallback;
    };

    void OnCreate() override;
    bool IsIgnoreBGAni() const override { return true; }
    EAniType AniType() const override { return EAniType::NONE; }
    // Transparent, since the blind image already darkens the screen and a second layer would add
    // to it.
    engine::Color BGColor() const override { return KCDefine::U_COLOR_TRANSPARENT; }

    using CSubPopup::Init;
    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);

protected:
    void SetupContents() override;

private:
    void UpdateUIsState();

    // Kept from Init until SetupContents, which takes the list of objects from it.
    STParams m_stParams;
    engine::Handle<engine::Image> m_oBlindImg;
};

// A focus popup with a tutorial kind in its parameters; its display and touches are those of the
// base.
class CTutorialPopup : public CFocusPopup {
public:
    struct STParams {
        ETutorialKinds m_eTutorialKinds = ETutorialKinds::NONE;
        // Named with its class, because the nested STParams here hides the one of the base.
        CFocusPopup::STParams m_stBaseParams;
    };

    struct STCallbackParams {
        CFocusPopup::STCallbackParams m_stBaseCallbackParams;
    };

    using CFocusPopup::Init;
    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
        // The argument types pick the base's Init, so this does not call itself. It needs the
        // using line above: without it this overload would hide the base's, and the call would not
        // compile.
        Init(a_stParams.m_stBaseParams, a_stCallbackParams.m_stBaseCallbackParams);
    }
};

namespace Func {

inline constexpr STPopupFactory<CFocusPopup> ShowFocusPopup{KDefine::G_OBJ_N_FOCUS_POPUP,
                                                            KCDefine::U_OBJ_P_G_FOCUS_POPUP};
inline constexpr STPopupFactory<CTutorialPopup> ShowTutorialPopup{KDefine::G_OBJ_N_TUTORIAL_POPUP,
                                                                  KCDefine::U_OBJ_P_G_TUTORIAL_POPUP};

}  // namespace Func
