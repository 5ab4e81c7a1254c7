/*
 * Shows a fraction by sliding a full image beneath a mask. The mask image's fill amount is the one
 * record of the value: SetPercent writes it, and SetupPercent reads it back to place the sliding
 * image.
 */
#include "framework/ui/gauge_handler.h"

#include <algorithm>

#include "foundation/define/screen.h"
#include "foundation/scene/components.h"
#include "foundation/scene/placement.h"
#include "platform/ui/mask.h"

void CGaugeHandler::OnCreate() {
    m_oMaskImg = engine::RequireComponent<engine::Image>(*GetObject());
    m_oMaskImg->SetFill(engine::Image::Fill::kHorizontal);
    m_oPercentImg = CExtension::ExRequireComponent<engine::Image>(GetObject(), "PercentImg");

    const engine::Vec2 stAnchor = IsFromLeft() ? KCDefine::B_ANCHOR_MID_LEFT : KCDefine::B_ANCHOR_MID_RIGHT;
    engine::Rect& oRect = m_oPercentImg->GetObject()->EnsureRect();
    // The pivot is the edge opposite the anchor. Filling from the left, the image's right edge
    // sits on the mask's left edge at 0, so nothing of it shows.
    oRect.SetPivot(IsFromLeft() ? KCDefine::B_ANCHOR_MID_RIGHT : KCDefine::B_ANCHOR_MID_LEFT);
    oRect.SetAnchors(stAnchor, stAnchor);
    SetupPercent();

    CExtension::ExAddComponent<engine::Mask>(m_oMaskImg->GetObject())->SetShowsGraphic(false);
}

void CGaugeHandler::SetPercent(float a_fPercent) {
    m_oMaskImg->SetFillAmount(std::clamp(a_fPercent, 0.0f, 1.0f));
    m_oPercentImg->SetFillAmount(1);
    SetupPercent();
}

void CGaugeHandler::SetupPercent() {
    // The size too, since a gauge that stretches has its own only once it has a parent.
    const engine::Vec2 stSize = m_oMaskImg->GetObject()->EnsureRect().Size();
    m_oPercentImg->GetObject()->EnsureRect().SetSizeDelta(stSize);
    // At width 200, 0.25 puts the leading edge at 50, or at -50 when filling from the right.
    CExtension::ExSetAnchorPosX(m_oPercentImg->GetObject(),
                                Percent() * (IsFromLeft() ? stSize.x : -stSize.x));
}
