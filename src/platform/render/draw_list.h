// What one frame shows, as plain data. Things add themselves in any order of groups; the painter draws the
// groups sorted, and within a group in the order added.
#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/render/line.h"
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
    struct SpriteShape {
        const Sprite* sprite;
        Box box;
    };
    struct TextShape {
        const TextLayout* text;
        Vec2 top_left;
    };
    struct LineShape {
        std::span<const Vec3> points;
        float width;
        Color end_color;
    };
    struct Item {
        std::variant<SpriteShape, TextShape, LineShape> shape;
        Placement placement;
        Color color;
        std::optional<Box> clip;
    };

    // Empties the list and keeps its memory.
    void Reset(Color background);
    Color Background() const { return background_; }

    // Starts a group, without a clip.
    void Begin(DrawOrder order);
    // A box in world space outside which nothing that follows is drawn.
    void SetClip(std::optional<Box> clip) { clip_ = clip; }

    // Stretches `sprite` over `box`, nine-sliced if it has slices; null is plain colour.
    void AddSprite(const Sprite* sprite, const Box& box, const Placement& placement, Color tint);
    // `top_left` is where that corner of the layout's box goes. <color> replaces the tint but for its alpha.
    void AddText(const TextLayout& text, Vec2 top_left, const Placement& placement, Color tint);
    // With round joins and caps.
    void AddLine(std::span<const Vec3> points, float width, const Placement& placement, Gradient colors);

    // Back to front.
    const std::vector<const Item*>& Sorted();

private:
    struct Group {
        DrawOrder order;
        std::size_t begin;
        std::size_t end;

        auto operator<=>(const Group&) const = default;
    };

    void Add(const Item& item);

    Color background_ = kBlack;
    std::optional<Box> clip_;
    std::vector<Item> items_;
    std::vector<Group> groups_;
    std::vector<const Item*> sorted_;
};

}  // namespace engine
