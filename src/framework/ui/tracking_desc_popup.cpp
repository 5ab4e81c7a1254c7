/*
 * Shows a popup whose only control is its Next button. OnCreate hides the close button, if the
 * popup has one, and leaves the popup out of navigation stack events and animation. A tap on Next
 * hands the popup itself to the stored callback and closes nothing here.
 */
#include "framework/ui/tracking_desc_popup.h"

#include "foundation/callbacks.h"
#include "foundation/scene/search.h"
#include "foundation/scene/widgets.h"

void CTrackingDescPopup::OnCreate() {
    CPopup::OnCreate();
    SetIsIgnoreNavStackEvent(true);
    SetIsIgnoreAni(true);

    if (m_oCloseBtn) {
        m_oCloseBtn->GetObject()->SetActive(false);
    }
    // The one way on from it.
    CExtension::ExAddListener(CExtension::ExRequireComponent<engine::Button>(m_oContents, "NextBtn"), *this,
                              engine::Bind(this, &CTrackingDescPopup::OnTouchNextBtn));
}

void CTrackingDescPopup::Init(const STCallbackParams& a_stCallbackParams) {
    CPopup::Init();
    m_stCallbackParams = a_stCallbackParams;
}

void CTrackingDescPopup::OnTouchNextBtn() {
    CFunc::Dispatch(m_stCallbackParams.m_oCallback, this);
}
