/*
 * Collects a frame's items in one array, in the order added, and cuts it into runs that share a
 * draw order. Sorting moves only these runs, and the painter gets pointers into the array. Adding
 * must be over before the sort, since a new item extends whichever run stands last.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::Reset(Color background) {
    background_ = background;
    items_.clear();
    groups_.clear();
    // Leaves one empty group in place, so that Add has a last group to extend.
    Begin({});
}

void DrawList::Begin(DrawOrder order) {
    clip_.reset();
    if (groups_.empty() || groups_.back().order != order) {
        groups_.push_back({order, items_.size(), items_.size()});
    }
}

void DrawList::AddSprite(const Sprite* sprite, const Box& box, const Placement& placement, Color tint) {
    Add({SpriteShape{sprite, box}, placement, tint, clip_});
}

void DrawList::AddText(const TextLayout& text, Vec2 top_left, const Placement& placement, Color tint) {
    Add({TextShape{&text, top_left}, placement, tint, clip_});
}

void DrawList::AddLine(std::span<const Vec3> points, float width, const Placement& placement,
                       Gradient colors) {
    Add({LineShape{points, width, colors.end}, placement, colors.start, clip_});
}

void DrawList::Add(const Item& item) {
    if (item.color.a > 0 && item.placement.x_axis != Vec2(0) && item.placement.y_axis != Vec2(0)) {
        items_.push_back(item);
        groups_.back().end = items_.size();
    }
}

const std::vector<const DrawList::Item*>& DrawList::Sorted() {
    // Groups of equal order compare by `begin` next, so they keep the order added.
    std::ranges::sort(groups_);
    sorted_.clear();
    for (const Group& group : groups_) {
        for (std::size_t i = group.begin; i < group.end; ++i) {
            sorted_.push_back(&items_[i]);
        }
    }
    return sorted_;
}

}  // namespace engine
