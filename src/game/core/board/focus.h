#pragma once

#include <functional>

#include "foundation/records.h"
#include "framework/core/component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Pipeloom {

class CEngine;

// A disc that grows and fades: the cursor under the finger, and each endpoint's pulse. It starts at size 0.
class CFocus : public CComponent {
public:
    struct STParams {
        engine::Handle<CEngine> m_oEngine;
    };

    using CCallback = std::function<void(CFocus*)>;

    void OnCreate() override;
    void OnTeardown() override;

    virtual void Init(const STParams& a_stParams) { m_stParams = a_stParams; }

    void SetColor(engine::Color a_stColor);
    void SetSortingOrder(const STSortingOrderInfo& a_stOrderInfo);

    // An animation that is still running goes on beside the new one.
    void StartScaleAni(engine::Vec3 a_stStartScale, engine::Vec3 a_stEndScale, const CCallback& a_oCallback,
                       float a_fDuration);
    void StartScaleAni(engine::Vec3 a_stScale, const CCallback& a_oCallback = {});
    void StartFadeAni(float a_fAlpha, const CCallback& a_oCallback, float a_fDuration);

private:
    void StartAni(const engine::Tween& a_oAni, const CCallback& a_oCallback);

    STParams m_stParams;
    engine::Handle<engine::SpriteRenderer> m_oFocusSprite;
    engine::Tween m_oFocusAni;
};

}  // namespace Pipeloom
