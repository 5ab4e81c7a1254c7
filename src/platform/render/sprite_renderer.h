#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace engine {

// A sprite at its own size, centred on its object.
class SpriteRenderer final : public Renderer, public tween::Tintable {
public:
    void Read(Fields& fields) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // Without a sprite nothing is drawn.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override;

private:
    void Draw(DrawList& list) const override;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = kWhite;
};

}  // namespace engine
