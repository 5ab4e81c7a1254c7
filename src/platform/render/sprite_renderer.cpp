/*
 * Reads a sprite and its tint after the base's sorting fields, and adds the sprite to the draw
 * list at its object's world placement.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"
#include "platform/render/draw_list.h"

namespace engine {

void SpriteRenderer::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Read("sprite", sprite_);
    fields.Read("color", color_);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    SetVisible(sprite_, sprite);
}

void SpriteRenderer::SetColor(Color color) {
    SetVisible(color_, color);
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (sprite_) {
        // A 4 x 2 sprite spans -2 to 2 and -1 to 1, which puts the object's origin at its centre.
        const Vec2 half = sprite_->Size() / 2.0f;
        list.AddSprite(sprite_.get(), {-half, half}, GetObject()->GetTransform().WorldPlacement(), color_);
    }
}

}  // namespace engine
