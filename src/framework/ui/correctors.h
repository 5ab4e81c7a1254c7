// Correctors put their object right in every frame's late pass, while the app runs.
#pragma once

#include "framework/core/component.h"

// Follows a target, in world space. Without one it stays where it is.
class CPosCorrector : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnLateUpdate(float a_fDeltaTime) override;

    void SetOffset(engine::Vec3 a_stOffset) { m_stOffset = a_stOffset; }
    void SetTarget(engine::Object* a_oTarget) { m_oTarget = a_oTarget; }

private:
    engine::Vec3 m_stOffset{0};
    engine::Handle<engine::Object> m_oTarget;
};

// Keeps a fraction of the canvas's size.
class CSizeCorrector : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override { SetSizeRate(m_stSizeRate); }
    void OnLateUpdate(float a_fDeltaTime) override;

    // Each part is clamped to [0, 1].
    void SetSizeRate(engine::Vec3 a_stRate);

private:
    engine::Vec3 m_stSizeRate{1};
};
