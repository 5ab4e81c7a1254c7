/*
 * Shows a sprite that is scaled and faded by tweens. Both kinds of animation end in StartAni,
 * which wraps the tween in a sequence, keeps its handle and passes the end on to the caller's
 * callback. The sprite is looked up in OnCreate, so colour, sorting order and animations can be
 * set only after that.
 */
#include "game/core/board/focus.h"

#include "foundation/callbacks.h"
#include "foundation/scene/animations.h"
#include "foundation/scene/rendering.h"
#include "game/core/board/board_define.h"
#include "platform/assets/required.h"

namespace Pipeloom {

void CFocus::OnCreate() {
    CComponent::OnCreate();
    m_oFocusSprite = engine::RequireComponent<engine::SpriteRenderer>(*GetObject());
    m_oFocusSprite->GetObject()->GetTransform().SetLocalScale(KDefine::E_SCALE_FOCUS_OFF);
}

void CFocus::OnTeardown() {
    CComponent::OnTeardown();
    // Ends the sequence that was started last, the one whose handle is kept.
    m_oFocusAni.Kill();
}

void CFocus::SetColor(engine::Color a_stColor) {
    m_oFocusSprite->SetColor(a_stColor);
}

void CFocus::SetSortingOrder(const STSortingOrderInfo& a_stOrderInfo) {
    CExtension::ExSetSortingOrder(m_oFocusSprite.Get(), a_stOrderInfo);
}

void CFocus::StartScaleAni(engine::Vec3 a_stStartScale, engine::Vec3 a_stEndScale,
                           const CCallback& a_oCallback, float a_fDuration) {
    engine::Object* oSpriteObj = m_oFocusSprite->GetObject();
    // Takes effect at once, since the tween itself is given only the end scale.
    oSpriteObj->GetTransform().SetLocalScale(a_stStartScale);
    StartAni(engine::tween::Scale(oSpriteObj, a_stEndScale, a_fDuration), a_oCallback);
}

void CFocus::StartScaleAni(engine::Vec3 a_stScale, const CCallback& a_oCallback) {
    // Begins at the size that the sprite has now, so the start shows no jump.
    StartScaleAni(m_oFocusSprite->GetObject()->GetTransform().LocalScale(), a_stScale, a_oCallback,
                  KDefine::E_DURATION_F_SCALE_ANI);
}

void CFocus::StartFadeAni(float a_fAlpha, const CCallback& a_oCallback, float a_fDuration) {
    StartAni(engine::tween::Fade(m_oFocusSprite.Get(), a_fAlpha, a_fDuration), a_oCallback);
}

void CFocus::StartAni(const engine::Tween& a_oAni, const CCallback& a_oCallback) {
    // The callback is captured by copy, because the caller's object may be gone by the time the
    // tween ends.
    const auto oOnComplete = engine::Guard(
        this, [this, a_oCallback](const engine::Tween&) { CFunc::Dispatch(a_oCallback, this); });
    m_oFocusAni = CFactory::MakeSequence(a_oAni, oOnComplete, 0, engine::Ease::kOutQuad);
}

}  // namespace Pipeloom
