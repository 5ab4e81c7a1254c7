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

    const std::shared_ptr<Sprite>& GetSprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void SetFill(Fill fill);
    FillOrigin GetFillOrigin() const;
    // The share that is drawn, from 0 to 1.
    float FillAmount() const;
    void SetFillAmount(float amount);
};

}  // namespace engine
