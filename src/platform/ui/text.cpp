/*
 * Lays out a string in the object's rectangle and draws it there. The layout is made on first use
 * and kept with the size it was made for; drawing, placing and the ink box all read it. Setters
 * drop it and request a new layout of the object. Measuring makes a separate layout for the given
 * width, at full size, and leaves the kept one alone.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/base/redraw.h"

namespace engine {

void Text::Read(Fields& fields) {
    Graphic::Read(fields);
    fields.Read("text", text_);
    fields.Read("font", style_.font);
    fields.Read("size", style_.size);
    fields.Read("lineSpacing", style_.line_spacing);
    fields.Read("wraps", wraps_);
    fields.Read("minSize", min_size_);
    fields.Choose("align", style_.align,
                  {{"left", TextAlign::kLeft}, {"center", TextAlign::kCenter}, {"right", TextAlign::kRight}});
    fields.Choose("verticalAlign", vertical_align_, {{"top", 0}, {"middle", 0.5f}, {"bottom", 1}});
}

void Text::OnResized() {
    // The kept layout need not be dropped here, as Layout compares sizes itself.
    RequestLayout(GetObject());
}

void Text::Draw(DrawList& list, const Appearance&, Color color) const {
    list.AddText(Layout(), TopLeft(), GetObject()->GetTransform().WorldPlacement(), color);
}

Vec2 Text::Measure(float width) const {
    // A hair more, so that the lines break the same way in a rectangle of this size.
    return TextLayout(text_, StyleFor(width)).Size() + Vec2(0.01f, 0);
}

void Text::SetText(const std::string& text) {
    if (SetVisible(text_, text)) {
        Invalidate();
    }
}

const std::shared_ptr<Font>& Text::GetFont() const {
    if (!style_.font) {
        style_.font = assets::Require<Font>(Font::kDefaultPath);
    }
    return style_.font;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (SetVisible(style_.font, font)) {
        Invalidate();
    }
}

Box Text::InkBox() const {
    const Vec2 size = Layout().Size();
    // Y grows upwards, so the lines reach down from the top left corner by their height.
    return Enclose({TopLeft() - Vec2(0, size.y), TopLeft() + Vec2(size.x, 0)},
                   GetObject()->GetTransform().WorldPlacement());
}

TextStyle Text::StyleFor(float width) const {
    return {GetFont(), style_.size, style_.line_spacing, style_.align, wraps_ ? width : 0};
}

const TextLayout& Text::Layout() const {
    const Vec2 room = GetObject()->GetRect()->Size();
    if (layout_ && laid_out_for_ == room) {
        return *layout_;
    }
    laid_out_for_ = room;
    TextStyle style = StyleFor(room.x);
    layout_.emplace(text_, style);
    // From size 24 with a minimum of 19 it tries 24, 22, 20 and 19, and stops at the first that
    // fits. At the minimum the text may still stick out. Height counts only for wrapped text.
    while (min_size_ > 0 && style.size > min_size_ &&
           (layout_->Size().x > room.x || (wraps_ && layout_->Size().y > room.y))) {
        style.size = std::max(style.size - 2, min_size_);
        layout_.emplace(text_, style);
    }
    return *layout_;
}

Vec2 Text::TopLeft() const {
    const Box box = GetObject()->GetRect()->LocalBox();
    const Vec2 spare = box.Size() - Layout().Size();
    // The alignment counts halves of the spare width: a value of 1 with 40 to spare moves the text
    // 20 to the right.
    return {box.min.x + spare.x * static_cast<int>(style_.align) / 2, box.max.y - spare.y * vertical_align_};
}

void Text::Invalidate() {
    layout_.reset();
    RequestLayout(GetObject());
}

}  // namespace engine
