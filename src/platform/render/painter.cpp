/*
 * Turns a sorted draw list into strokes placed on whole pixels, then draws them together. Paint
 * first fixes the area, the view and the scale, which the conversions from world to pixels read.
 * It then sets the clip for each item and picks the drawing by the item's shape. Plain upright
 * areas become fills, and the rest become copies of pictures from the cache. The clip is shared
 * state that each stroke takes along as it is added.
 */
#include "platform/render/painter.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/camera.h"

namespace engine {
namespace {

// No picture is made larger than this; a larger one is stretched.
constexpr int kMaxPictureSize = 4096;
constexpr float kMaxTextSize = 1024;

constexpr const char* kDiscSvg =
    R"(<svg width="2" height="2"><circle cx="1" cy="1" r="1" fill="#fff"/></svg>)";

glm::vec<4, Uint8> ToBytes(Color color) {
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    return glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
}

// A hair past the half, so that float noise cannot send two edges that coincide to different pixels.
Int2 Snap(Vec2 pixels) {
    // Bounds the value before it becomes an int, since a float beyond int's range has no defined
    // conversion.
    constexpr float kFar = 1e6f;
    return glm::floor(glm::clamp(pixels, -kFar, kFar) + 0.51f);
}

// Only the corner is snapped, so the size is the same wherever the centre falls.
SDL_Rect RectAround(Vec2 center, Int2 size) {
    const Int2 corner = Snap(center - Vec2(size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

bool IsUpright(const Placement& placement) {
    return placement.x_axis.y == 0 && placement.x_axis.x > 0 && placement.y_axis.y > 0;
}

// Lengths carry no turn or mirroring; Copy takes those from the axes.
Vec2 ScaleOf(const Placement& placement) {
    return {glm::length(placement.x_axis), glm::length(placement.y_axis)};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer),
      pictures_(renderer),
      white_(Sprite::White()),
      disc_(std::make_shared<Sprite>("Disc", resources::File{"Disc.svg", kDiscSvg})) {}

void Painter::Paint(DrawList& list, const SDL_Rect& area, bool exact) {
    area_ = clip_ = area;
    view_ = VisibleWorld();
    pixels_per_unit_ = area.h / view_.Size().y;
    exact_ = exact;

    strokes_.Begin();
    Fill(area, {Vec3(list.Background()), 1});
    for (const DrawList::Item* item : list.Sorted()) {
        SetClip(item->clip);
        if (!SDL_RectEmpty(&clip_)) {
            std::visit([&](const auto& shape) { Draw(shape, *item); }, item->shape);
        }
    }
    strokes_.Draw(renderer_);
    // Strokes hold bare texture pointers, which stay valid here because EndFrame frees only
    // pictures that this frame did not use.
    pictures_.EndFrame();
}

// World y points up and pixel y down. In an 800 by 600 area at the origin, with the view centred
// on (0, 0) and 2 pixels per unit, (10, 20) lands on (420, 260).
Vec2 Painter::ToPixels(Vec2 world) const {
    return Vec2(area_.x, area_.y) + Vec2(area_.w, area_.h) / 2.0f +
           (world - view_.Center()) * Vec2(1, -1) * pixels_per_unit_;
}

// Snaps both corners rather than the size, so boxes that share an edge share its pixel. Edges at
// 0, 10.4 and 20.8 snap to 0, 10 and 21, which gives widths of 10 and 11 without a gap.
SDL_Rect Painter::ToPixels(const Box& world) const {
    const Int2 top_left = Snap(ToPixels(Vec2(world.min.x, world.max.y)));
    const Int2 size = Snap(ToPixels(Vec2(world.max.x, world.min.y))) - top_left;
    return {top_left.x, top_left.y, size.x, size.y};
}

void Painter::SetClip(const std::optional<Box>& clip) {
    const SDL_Rect asked = clip ? ToPixels(*clip) : area_;
    SDL_IntersectRect(&area_, &asked, &clip_);
}

void Painter::Draw(const DrawList::SpriteShape& shape, const DrawList::Item& item) {
    SDL_Rect rect = ToPixels(Enclose(shape.box, item.placement));
    // An empty box must not reach OfSprite, which divides by its size.
    if (shape.box.IsEmpty() || !SDL_HasIntersection(&rect, &clip_)) {
        return;
    }
    const Sprite& sprite = shape.sprite ? *shape.sprite : *white_;
    if (sprite.IsPlain() && IsUpright(item.placement)) {
        Fill(rect, item.color);
        return;
    }
    // A picture keeps one size in pixels wherever it moves.
    const Int2 size = glm::max(Snap(shape.box.Size() * ScaleOf(item.placement) * pixels_per_unit_), 1);
    // Until here `rect` enclosed the turned box. Copy does the turning itself, so it needs the
    // box's own size.
    rect = RectAround(ToPixels(item.placement.Point(shape.box.Center())), size);
    Copy(pictures_.OfSprite(sprite, shape.box.Size(), glm::min(size, kMaxPictureSize), exact_), rect,
         item.color, item.placement);
}

void Painter::Draw(const DrawList::TextShape& shape, const DrawList::Item& item) {
    const Vec2 scale = ScaleOf(item.placement) * pixels_per_unit_;
    for (const TextLayout::Run& run : shape.text->Runs()) {
        const Vec2 middle = shape.top_left + run.origin + Vec2(run.width / 2, 0);
        // A generous reach, since the true extent of the glyphs is known only once they are
        // rendered, which this test is there to avoid.
        const Vec2 reach(run.width / 2 + run.size, 2 * run.size);
        const SDL_Rect bounds = ToPixels(Enclose({middle - reach, middle + reach}, item.placement));
        const float pixel_size = std::min(run.size * std::max(scale.x, scale.y), kMaxTextSize);
        if (pixel_size < 1 || !SDL_HasIntersection(&bounds, &clip_)) {
            continue;
        }
        const Picture& picture = pictures_.OfText(run, pixel_size);
        // Leads from the picture back to local units: a run of size 20 rendered at 40 pixels has
        // 0.5 units per pixel. Past kMaxTextSize this grows, and so the picture is stretched to
        // full size.
        const float units_per_pixel = run.size / pixel_size;
        // `middle` lies on the baseline. With a baseline 20 pixels down a picture 30 high, the
        // centre is 5 pixels above it.
        const Vec2 center = middle + Vec2(0, (picture.baseline - picture.size.y / 2.0f) * units_per_pixel);
        const Color color = run.color ? *run.color * Color(1, 1, 1, item.color.a) : item.color;
        Copy(picture,
             RectAround(ToPixels(item.placement.Point(center)),
                        Snap(Vec2(picture.size) * units_per_pixel * scale)),
             color, item.placement);
    }
}

// Bars with a disc at every end and bend. The discs are smooth, and upright bars need not be.
void Painter::Draw(const DrawList::LineShape& shape, const DrawList::Item& item) {
    const int width =
        std::clamp(Snap(shape.width * ScaleOf(item.placement) * pixels_per_unit_).x, 1, kMaxPictureSize);
    const Picture& disc = pictures_.OfSprite(*disc_, disc_->Size(), Int2(width), true);
    const auto corner_at = [&](std::size_t i) {
        return Snap(ToPixels(item.placement.Point(shape.points[i])) - width / 2.0f);
    };
    // Needs two points or more, which Line::Draw ensures: with one, the colour below would divide
    // by zero.
    const std::size_t last = shape.points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // A bar has the single colour of its first point: with three points the bars stand at 0
        // and 0.5, and only the last disc shows the end colour.
        const Color color = item.color + (shape.end_color - item.color) * (static_cast<float>(i) / last);
        const Int2 here = corner_at(i);
        if (i < last) {
            DrawSegment(here, corner_at(i + 1), width, color);
        }
        // An inner point goes without a disc only if the steps on both sides are equal, in length
        // as well as direction.
        if (i == 0 || i == last ||
            shape.points[i] - shape.points[i - 1] != shape.points[i + 1] - shape.points[i]) {
            Copy(disc, {here.x, here.y, width, width}, color);
        }
    }
}

// `from` and `to` are the upper left corners of the squares around the segment's ends.
void Painter::DrawSegment(Int2 from, Int2 to, int width, Color color) {
    const Int2 low = glm::min(from, to);
    const Int2 span = glm::abs(to - from);
    if (span.y == 0) {
        // Runs from centre to centre: corners at x 10 and 50 with width 8 fill 14 to 54, and the
        // discs round off the ends.
        Fill({low.x + width / 2, low.y, span.x, width}, color);
    } else if (span.x == 0) {
        Fill({low.x, low.y + width / 2, width, span.y}, color);
    } else {
        // Flips y back to point up, as Copy expects of a placement's axes.
        const Vec2 along = Vec2(to - from) * Vec2(1, -1);
        const Int2 size(Snap(Vec2(glm::length(along))).x, width);
        Copy(pictures_.OfSprite(*white_, white_->Size(), Int2(width), true),
             RectAround(Vec2(from + to + width) / 2.0f, size), color, {along, {-along.y, along.x}});
    }
}

void Painter::Fill(const SDL_Rect& rect, Color color) {
    strokes_.Add({.rect = rect, .clip = clip_, .color = ToBytes(color)});
}

// The angle is negated because pixel y points down. Axes whose cross product is negative are
// mirrored, such as (-1, 0) with (0, 1). Text that takes no room has no texture and adds no
// stroke.
void Painter::Copy(const Picture& picture, const SDL_Rect& rect, Color tint, const Placement& turn) {
    if (picture.texture) {
        strokes_.Add({.texture = picture.texture.get(),
                      .rect = rect,
                      .clip = clip_,
                      .color = ToBytes(tint),
                      .angle = -std::atan2(turn.x_axis.y, turn.x_axis.x),
                      .is_mirrored = turn.x_axis.x * turn.y_axis.y < turn.x_axis.y * turn.y_axis.x,
                      .is_stretched = picture.size != Int2(rect.w, rect.h)});
    }
}

}  // namespace engine
