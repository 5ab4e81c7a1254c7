/*
 * Adds its own box to the clip handed to it and says whether the object's graphic is drawn.
 */
#include "platform/ui/mask.h"

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"
#include "platform/ui/image.h"

namespace engine {

void Mask::Read(Fields& fields) {
    fields.Read("showsGraphic", shows_graphic_);
}

void Mask::OnCreate() {
    GetObject()->EnsureRect();
}

void Mask::Shape(Appearance& appearance) const {
    const auto* image = GetObject()->Get<Image>();
    const Box box = image ? image->FilledBox() : GetObject()->GetRect()->WorldBox();
    // A mask inside another only narrows the clip: 0 to 100 and 50 to 150 leave 50 to 100.
    appearance.clip = appearance.clip ? Intersect(*appearance.clip, box) : box;
    appearance.hides_graphic = !shows_graphic_;
}

void Mask::SetShowsGraphic(bool shows) {
    SetVisible(shows_graphic_, shows);
}

}  // namespace engine
