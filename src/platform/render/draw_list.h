// What one frame shows, as plain data. Things add themselves in any order of groups; the painter draws the
// groups sorted, and within a group in the order added.
#pragma once

#include <optional>
#include <span>

#include "platform/base/geometry.h"
#include "platform/render/sorting.h"

namespace engine {

class Sprite;
class TextLayout;

struct DrawOrder {
    // Overlays lie above everything that a camera shows.
    bool overlay = false;
    Sorting sorting;
    // Settles ties: the ID of the renderer or canvas, so that the later made lies in front.
    int id = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

// What it is given must live until the list is painted, which is within the same frame.
class DrawList {
public:
    // Starts a group, without a clip.
    void Begin(DrawOrder order);
    // A box in world space outside which nothing that follows is drawn.
    void SetClip(std::optional<Box> clip);

    // Stretches `sprite` over `box`, nine-sliced if it has slices; null is plain colour.
    void AddSprite(const Sprite* sprite, const Box& box, const Placement& placement, Color tint);
    // `top_left` is where that corner of the layout's box goes. <color> replaces the tint but for its alpha.
    void AddText(const TextLayout& text, Vec2 top_left, const Placement& placement, Color tint);
    // With round joins and caps.
    void AddLine(std::span<const Vec3> points, float width, const Placement& placement, Color color);
};

}  // namespace engine
