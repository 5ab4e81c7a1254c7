// How a button answers a finger: it scales, it sounds, and one switch turns all of that off.
#pragma once

#include <string>

#include "foundation/define/resources.h"
#include "framework/core/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer.h"

class CTouchScaler : public CComponent, public engine::PressHandler {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnDisable() override;
    void OnTeardown() override;
    void OnPointerDown(const engine::PointerEvent&) override { StartPressAni(); }
    void OnPointerUp(const engine::PointerEvent&) override { StartReleaseAni(); }

    void SetDuration(float a_fDuration) { m_fDuration = a_fDuration; }
    void SetTouchScale(float a_fScale) { m_fTouchScale = a_fScale; }
    // The scale at rest. It is 1 unless set, whatever the object's own is.
    void SetOriginScale(engine::Vec3 a_stScale) { m_stOriginScale = a_stScale; }

    void SetScale(engine::Vec3 a_stScale, bool a_bIsAni = true);
    void StartPressAni();
    void StartReleaseAni();
    virtual void ResetAni() { m_oAni.Kill(); }

private:
    bool m_bIsPress = false;
    float m_fDuration = 0.25f;
    float m_fTouchScale = 1.05f;
    engine::Vec3 m_stOriginScale{1};
    engine::Tween m_oAni;
};

// The second sound plays only for a release over the object. An empty path is silence.
class CTouchSndPlayer : public CComponent, public engine::PressHandler, public engine::HoverHandler {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnPointerEnter(const engine::PointerEvent&) override { m_bIsTouch = true; }
    void OnPointerExit(const engine::PointerEvent&) override { m_bIsTouch = false; }
    void OnPointerDown(const engine::PointerEvent& a_stEvent) override;
    void OnPointerUp(const engine::PointerEvent& a_stEvent) override;

    void SetBeginSndPath(std::string a_oSndPath) { m_oBeginSndPath = std::move(a_oSndPath); }
    void SetEndSndPath(std::string a_oSndPath) { m_oEndSndPath = std::move(a_oSndPath); }

private:
    bool m_bIsTouch = false;
    std::string m_oBeginSndPath = KCDefine::U_SND_P_G_TOUCH_BEGIN;
    std::string m_oEndSndPath = KCDefine::U_SND_P_G_TOUCH_END;
};

class CTouchInteractable : public CComponent {
public:
    // Switches the button, the scaler and the sound player on its object, as far as it has them.
    void SetInteractable(bool a_bIsEnable);
};
