/*
 * Puts chosen objects above a dimming image and passes the touches on that image to the caller.
 * OnCreate finds the image and its touch dispatcher, Init ties the callbacks to it, and
 * SetupContents moves the objects in, so the three must run in that order.
 */
#include "game/screens/popups/focus_popups.h"

#include "framework/ui/dispatchers.h"
#include "game/screens/helpers/widgets.h"
#include "platform/assets/required.h"

void CFocusPopup::OnCreate() {
    CSubPopup::OnCreate();
    SetIsIgnoreAni(true);
    m_oBlindImg = NeedPart<engine::Image>("BlindImg");
    engine::RequireComponent<CTouchDispatcher>(*m_oBlindImg->GetObject());
}

void CFocusPopup::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    Init();
    m_stParams = a_stParams;

    const auto oForward = [this](const PointerCallback& a_oCallback) {
        // The callback is copied into the lambda, because the caller's struct may be gone when a
        // touch comes. The dispatcher is swapped for this popup as the first argument.
        return [this, a_oCallback](CTouchDispatcher*, const engine::PointerEvent& a_stEvent) {
            CFunc::Dispatch(a_oCallback, this, a_stEvent);
        };
    };
    auto* oDispatcher = m_oBlindImg->GetObject()->GetInChildren<CTouchDispatcher>();
    AccessExtension::ExSetBeginCallback(oDispatcher, oForward(a_stCallbackParams.m_oBeginCallback));
    AccessExtension::ExSetMoveCallback(oDispatcher, oForward(a_stCallbackParams.m_oMoveCallback));
    AccessExtension::ExSetEndCallback(oDispatcher, oForward(a_stCallbackParams.m_oEndCallback));
}

void CFocusPopup::SetupContents() {
    CSubPopup::SetupContents();
    for (engine::Object* oObj : m_stParams.m_oContentsUIsList) {
        // Empty entries are skipped, so a list may hold objects that are missing.
        if (oObj) {
            oObj->SetActive(true);
            oObj->SetParent(m_oContentsUIs);
        }
    }
    UpdateUIsState();
}

void CFocusPopup::UpdateUIsState() {
    m_oBlindImg->SetColor(KCDefine::U_COLOR_POPUP_BG);
    // Only the blind image dims; the contents' own image is made clear so that it does not cover
    // the screen as well.
    CExtension::ExSetColor(m_oContents->GetInChildren<engine::Image>(), KCDefine::U_COLOR_TRANSPARENT);
}
