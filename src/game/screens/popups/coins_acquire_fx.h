#pragma once

#include <vector>

#include "framework/core/component.h"
#include "platform/render/sprite_renderer.h"

// A handful of coins that fly to one point, in real time. It removes itself when they have arrived.
class CCoinsAcquireFX : public CComponent {
public:
    using FXCallback = std::function<void(CCoinsAcquireFX*)>;

    // Makes one under the parent, at that object, and plays the coins' sound.
    static CCoinsAcquireFX* Create(engine::Object* a_oParent, const engine::Object* a_oOrigin);

    void Read(engine::Fields& a_oFields) override;
    void OnTeardown() override;

    // The target is in world space.
    void StartAcquireFX(engine::Vec3 a_stPos, FXCallback a_oCallback = {});

private:
    engine::Tween m_oSequence;
    std::vector<engine::Handle<engine::SpriteRenderer>> m_oCoinSpriteList;
};
