// Draws a draw list with SDL's renderer. Whatever is upright lands on whole pixels, so that it is sharp and
// its neighbours meet it without a seam.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/picture_cache.h"
#include "platform/render/strokes.h"

namespace engine {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);

    // Shows the visible world in `area` of the renderer's target. With `exact`, no picture stands in for one
    // of another size.
    void Paint(DrawList& list, const SDL_Rect& area, bool exact = false);
    // Only what has changed is painted, unless this says that the target has lost the last frame.
    void Forget() { strokes_.Forget(); }

private:
    // In pixels from the target's top left.
    Vec2 ToPixels(Vec2 world) const;
    SDL_Rect ToPixels(const Box& world) const;

    void SetClip(const std::optional<Box>& clip);
    void Draw(const DrawList::SpriteShape& shape, const DrawList::Item& item);
    void Draw(const DrawList::TextShape& shape, const DrawList::Item& item);
    void Draw(const DrawList::LineShape& shape, const DrawList::Item& item);
    void DrawSegment(Int2 from, Int2 to, int width, Color color);
    void Fill(const SDL_Rect& rect, Color color);
    void Copy(const Picture& picture, const SDL_Rect& rect, Color tint, const Placement& turn = {});

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    Strokes strokes_;
    std::shared_ptr<Sprite> white_;
    std::shared_ptr<Sprite> disc_;

    SDL_Rect area_{};
    SDL_Rect clip_{};
    Box view_;
    float pixels_per_unit_ = 1;
    bool exact_ = false;
};

}  // namespace engine
