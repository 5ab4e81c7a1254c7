#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace engine {

// A sprite stretched over the rectangle, nine-sliced if it has slices; plain colour without a sprite.
class Image final : public Graphic {
public:
    enum class Fill { kNone, kHorizontal, kVertical };
    // The start is the left or the bottom.
    enum class FillOrigin { kStart, kEnd };

    void Read(Fields& fields) override;
    void Draw(DrawList& list, const Appearance& appearance, Color color) const override;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void SetFill(Fill fill);
    FillOrigin GetFillOrigin() const { return fill_origin_; }
    // The share that is drawn, from 0 to 1.
    float FillAmount() const { return fill_amount_; }
    void SetFillAmount(float amount);
    // That share of the rectangle, in world space.
    Box FilledBox() const;

private:
    std::shared_ptr<Sprite> sprite_;
    bool keeps_aspect_ = false;
    Fill fill_ = Fill::kNone;
    FillOrigin fill_origin_ = FillOrigin::kStart;
    float fill_amount_ = 1;
};

}  // namespace engine
