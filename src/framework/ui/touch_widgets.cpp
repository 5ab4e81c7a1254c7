/*
 * Answers presses on a widget with a scale tween and with sounds, and switches both off together
 * with the button. The scaler runs every change of scale through SetScale, which replaces the
 * tween under way. The scaler and the sound player each keep a flag for the current touch, and
 * clear it as they read it, so that one press is not answered twice.
 */
#include "framework/ui/touch_widgets.h"

#include "foundation/scene/components.h"
#include "foundation/scene/widgets.h"
#include "framework/core/scene_manager.h"
#include "framework/data/snd_manager.h"
#include "platform/assets/fields.h"

void CTouchScaler::Read(engine::Fields& a_oFields) {
    a_oFields.Read("duration", m_fDuration);
    a_oFields.Read("touchScale", m_fTouchScale);
    a_oFields.Read("originScale", m_stOriginScale);
}

// Switched off under the finger, it will not hear of the release.
void CTouchScaler::OnDisable() {
    // Only a press still held is undone, and at once instead of by a tween. A scaler at rest keeps
    // the scale it has.
    if (std::exchange(m_bIsPress, false)) {
        SetScale(m_stOriginScale, false);
    }
}

void CTouchScaler::OnTeardown() {
    CComponent::OnTeardown();
    if (CSceneManager::IsAwake() || CSceneManager::IsAppRunning()) {
        ResetAni();
    }
}

void CTouchScaler::SetScale(engine::Vec3 a_stScale, bool a_bIsAni) {
    // The old tween has to go first, also before a direct change, or it would go on writing its
    // own scale over the new one.
    ResetAni();
    if (a_bIsAni && !IsIgnoreAni()) {
        m_oAni = engine::tween::Scale(GetObject(), a_stScale, m_fDuration);
        m_oAni.SetEase(engine::Ease::kLinear).SetTimeBase(engine::TimeBase::kReal);
    } else {
        GetObject()->GetTransform().SetLocalScale(a_stScale);
    }
}

void CTouchScaler::StartPressAni() {
    m_bIsPress = true;
    // Taken from the scale at rest and not from the current one, so quick taps do not add up: with
    // the defaults each press heads for 1.05, even if the last release is still shrinking.
    SetScale(m_stOriginScale * m_fTouchScale);
}

void CTouchScaler::StartReleaseAni() {
    m_bIsPress = false;
    SetScale(m_stOriginScale);
}

void CTouchSndPlayer::Read(engine::Fields& a_oFields) {
    a_oFields.Read("beginSndPath", m_oBeginSndPath);
    a_oFields.Read("endSndPath", m_oEndSndPath);
}

void CTouchSndPlayer::OnPointerDown(const engine::PointerEvent&) {
    if (!m_oBeginSndPath.empty()) {
        CSndManager::Inst().PlayFXSnd(m_oBeginSndPath);
    }
    // Set here too, so that a release counts even when no enter event came before the press.
    // Leaving the object clears it again.
    m_bIsTouch = true;
}

void CTouchSndPlayer::OnPointerUp(const engine::PointerEvent&) {
    if (std::exchange(m_bIsTouch, false) && !m_oEndSndPath.empty()) {
        CSndManager::Inst().PlayFXSnd(m_oEndSndPath);
    }
}

void CTouchInteractable::SetInteractable(bool a_bIsEnable) {
    CExtension::ExSetInteractable(GetObject()->Get<engine::Button>(), a_bIsEnable);
    CExtension::ExSetEnable(GetObject()->Get<CTouchScaler>(), a_bIsEnable);
    CExtension::ExSetEnable(GetObject()->Get<CTouchSndPlayer>(), a_bIsEnable);
}
