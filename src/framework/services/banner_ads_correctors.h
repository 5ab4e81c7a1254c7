// Keep a UI object clear of the banner. Its place and size at its first frame count as those without one.
#pragma once

#include "framework/core/component.h"

class CBannerAdsPosCorrector : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override;
    void OnLateUpdate(float a_fDeltaTime) override;

    void SetOriginPos(engine::Vec3 a_stPos) { m_stOriginPos = a_stPos; }

private:
    engine::Vec3 m_stOffset{0};
    engine::Vec3 m_stOriginPos{0};
    engine::Vec3 m_stCorrectPos{0};
};

class CBannerAdsSizeCorrector : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override;
    void OnLateUpdate(float a_fDeltaTime) override;

    void SetOriginSize(engine::Vec3 a_stSize) { m_stOriginSize = a_stSize; }

private:
    engine::Vec3 m_stOffset{0};
    engine::Vec3 m_stOriginSize{0};
    engine::Vec3 m_stCorrectSize{0};
};
