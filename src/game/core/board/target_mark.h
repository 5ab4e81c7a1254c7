#pragma once

#include <memory>
#include <vector>

#include "framework/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace Pipeloom {

// The light mark on an endpoint. It lifts the dark colours off the ground, and its shape tells apart those
// that are alike. It belongs below a part of the block that is active for endpoints only.
class CTargetMark : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnBegin() override;

private:
    // One for each colour, from A.
    std::vector<std::shared_ptr<engine::Sprite>> m_oSpriteList;
};

}  // namespace Pipeloom
