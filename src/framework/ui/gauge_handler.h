#pragma once

#include "framework/core/component.h"
#include "platform/ui/image.h"

// A horizontal gauge. The first image on or below its object is the mask; "PercentImg" slides under it at
// its full size, so that its end keeps its shape.
class CGaugeHandler : public CComponent {
public:
    void OnCreate() override;
    void OnBegin() override { SetupPercent(); }

    // From 0 to 1.
    float Percent() const { return m_oMaskImg->FillAmount(); }
    void SetPercent(float a_fPercent);
    void SetupPercent();

private:
    bool IsFromLeft() const { return m_oMaskImg->GetFillOrigin() == engine::Image::FillOrigin::kStart; }

    engine::Handle<engine::Image> m_oMaskImg;
    engine::Handle<engine::Image> m_oPercentImg;
};
