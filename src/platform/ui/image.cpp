/*
 * Draws a sprite or plain colour into the object's rectangle, optionally fitted to the sprite's
 * proportions and cut to a filled share. Draw gets the cut from FilledBox, which callers can also
 * ask for.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"

namespace engine {

void Image::Read(Fields& fields) {
    Graphic::Read(fields);
    fields.Read("sprite", sprite_);
    fields.Read("keepsAspect", keeps_aspect_);
    fields.Choose("fill", fill_,
                  {{"none", Fill::kNone}, {"horizontal", Fill::kHorizontal}, {"vertical", Fill::kVertical}});
    fields.Choose("fillOrigin", fill_origin_, {{"start", FillOrigin::kStart}, {"end", FillOrigin::kEnd}});
    fields.Read("fillAmount", fill_amount_);
}

void Image::Draw(DrawList& list, const Appearance& appearance, Color color) const {
    Box box = GetObject()->GetRect()->LocalBox();
    if (keeps_aspect_ && sprite_) {
        const Vec2 fit = box.Size() / sprite_->Size();
        // The smaller ratio fits: a 50 by 50 sprite in a 200 by 100 box has ratios 4 and 2, so it
        // is drawn 100 by 100 about the centre.
        const Vec2 half = sprite_->Size() * std::min(fit.x, fit.y) / 2.0f;
        box = {box.Center() - half, box.Center() + half};
    }
    if (fill_ != Fill::kNone) {
        // Clipping cuts the sprite instead of squeezing it, and intersecting keeps the inherited
        // clip in force.
        list.SetClip(appearance.clip ? Intersect(*appearance.clip, FilledBox()) : FilledBox());
    }
    list.AddSprite(sprite_.get(), box, GetObject()->GetTransform().WorldPlacement(), color);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    SetVisible(sprite_, sprite);
}

void Image::SetNativeSize() {
    if (sprite_) {
        GetObject()->EnsureRect().SetSize(sprite_->Size());
    }
}

void Image::SetFill(Fill fill) {
    SetVisible(fill_, fill);
}

void Image::SetFillAmount(float amount) {
    // NaN fails the comparison and becomes 0.
    SetVisible(fill_amount_, amount > 0 ? std::min(amount, 1.0f) : 0);
}

Box Image::FilledBox() const {
    Box box = GetObject()->GetRect()->LocalBox();
    if (fill_ != Fill::kNone) {
        const int axis = fill_ == Fill::kHorizontal ? 0 : 1;
        const float unfilled = box.Size()[axis] * (1 - fill_amount_);
        // At width 200 and amount 0.25, 150 goes unfilled: the start keeps the left 50, the end
        // the right 50.
        fill_origin_ == FillOrigin::kStart ? box.max[axis] -= unfilled : box.min[axis] += unfilled;
    }
    return Enclose(box, GetObject()->GetTransform().WorldPlacement());
}

}  // namespace engine
