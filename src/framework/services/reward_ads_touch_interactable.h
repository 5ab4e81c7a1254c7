#pragma once

#include "framework/core/component.h"

class CTouchInteractable;

// Lets the button on or below its object be pressed only while a rewarded ad is ready.
class CRewardAdsTouchInteractable : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnLateUpdate(float a_fDeltaTime) override;

    // The template ("adsType") or the owner must name the network.
    void SetAdsType(EAdsType a_eType) { m_eAdsType = a_eType; }

private:
    EAdsType m_eAdsType = EAdsType::NONE;
    float m_fSkipTime = 0;
    engine::Handle<CTouchInteractable> m_oTouchInteractable;
};
