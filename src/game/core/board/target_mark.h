#pragma once

#include <memory>
#include <vector>

#include "framework/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace Pipeloom {

class CBlock;

// The light mark on an endpoint. It lifts the dark colours off the ground, and its shape tells apart those
// that are alike. It belongs below a part of the block that is active for endpoints only.
class CTargetMark : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override;

private:
    engine::Handle<engine::SpriteRenderer> m_oSprite;
    engine::Handle<CBlock> m_oBlock;
    // One for each colour, from A.
    std::vector<std::shared_ptr<engine::Sprite>> m_oSpriteList;
};

}  // namespace Pipeloom
