#pragma once

#include "framework/ui/popup.h"

// Explains ad tracking before the platform asks for consent to it. Only its owner closes it.
class CTrackingDescPopup : public CPopup {
public:
    struct STCallbackParams {
        // At every tap on Next.
        std::function<void(CTrackingDescPopup*)> m_oCallback;
    };

    void OnCreate() override;
    float ShowTimeScale() const override { return 1; }
    EAniType AniType() const override { return EAniType::NONE; }

    using CPopup::Init;
    virtual void Init(const STCallbackParams& a_stCallbackParams);

private:
    void OnTouchNextBtn();

    STCallbackParams m_stCallbackParams;
};
