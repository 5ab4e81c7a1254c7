/*
 * Redraws only what changed between two frames. Strokes are gathered in `next_`, and Draw compares
 * them with `shown_` to find damaged rectangles, widens these around stretched pictures, and
 * replays the strokes that touch each one under a clip. The lists then change places, so Begin
 * must clear the old frame out of `next_` before more is added. With `shown_` empty, every stroke
 * counts as damage.
 */
#include "platform/render/strokes.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

bool IsSame(const Stroke& a, const Stroke& b) {
    return a.texture == b.texture && SDL_RectEquals(&a.rect, &b.rect) && SDL_RectEquals(&a.clip, &b.clip) &&
           a.color == b.color && a.angle == b.angle && a.is_mirrored == b.is_mirrored;
}

bool IsTurned(const Stroke& stroke) {
    return stroke.angle != 0 || stroke.is_mirrored;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect shared;
    return SDL_IntersectRect(&a, &b, &shared) ? shared : SDL_Rect{};
}

// The pixels that it may touch.
SDL_Rect Reach(const Stroke& stroke) {
    SDL_Rect rect = stroke.rect;
    if (IsTurned(stroke)) {
        constexpr int kRounding = 3;
        const float cos = std::abs(std::cos(stroke.angle));
        const float sin = std::abs(std::sin(stroke.angle));
        // Half the width of the box around the turned rectangle. A 100 x 20 one at a quarter turn
        // gets x = 13 and y = 53, a box of 26 x 106 about the same centre.
        const int x = static_cast<int>(rect.w * cos + rect.h * sin) / 2 + kRounding;
        const int y = static_cast<int>(rect.w * sin + rect.h * cos) / 2 + kRounding;
        rect = {rect.x + rect.w / 2 - x, rect.y + rect.h / 2 - y, 2 * x, 2 * y};
    }
    return Intersection(rect, stroke.clip);
}

void Apply(SDL_Renderer* renderer, const Stroke& stroke) {
    const auto& color = stroke.color;
    if (!stroke.texture) {
        SDL_SetRenderDrawBlendMode(renderer,
                                   color.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &stroke.rect);
        return;
    }
    // The tint stays on the texture, which several strokes may share, so it is set before every
    // copy.
    SDL_SetTextureColorMod(stroke.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(stroke.texture, color.a);
    if (IsTurned(stroke)) {
        SDL_RenderCopyEx(renderer, stroke.texture, nullptr, &stroke.rect, glm::degrees(stroke.angle), nullptr,
                         stroke.is_mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    } else {
        SDL_RenderCopy(renderer, stroke.texture, nullptr, &stroke.rect);
    }
}

}  // namespace

void Strokes::Add(const Stroke& stroke) {
    // A stroke that can touch no pixel is dropped here, so it never takes part in the pairing.
    if (const SDL_Rect reach = Reach(stroke); !SDL_RectEmpty(&stroke.rect) && !SDL_RectEmpty(&reach)) {
        next_.push_back(stroke);
    }
}

void Strokes::Draw(SDL_Renderer* renderer) {
    FindDamage();
    WidenDamageToStretched();
    for (const SDL_Rect& damage : damage_) {
        // Starts empty for each damaged rectangle. A stroke that gets past the test below has a
        // clip that is not empty, so the first one sets it.
        SDL_Rect current_clip{};
        for (const Stroke& stroke : next_) {
            if (const SDL_Rect reach = Reach(stroke); !SDL_HasIntersection(&reach, &damage)) {
                continue;
            }
            if (const SDL_Rect clip = Intersection(stroke.clip, damage);
                !SDL_RectEquals(&clip, &current_clip)) {
                current_clip = clip;
                SDL_RenderSetClipRect(renderer, &clip);
            }
            Apply(renderer, stroke);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
    shown_.swap(next_);
}

// Pairs the two frames' strokes in order. Whatever is left without a partner is damage.
void Strokes::FindDamage() {
    damage_.clear();
    const auto damage = [this](const Stroke& stroke) { AddDamage(Reach(stroke)); };
    auto unpaired = shown_.begin();
    for (const Stroke& stroke : next_) {
        // The search starts after the last partner, so pairs keep their order. If A, B becomes B,
        // A, only B is paired and A is damage in both frames: a change of order alone can change
        // the pixels.
        const auto partner =
            std::find_if(unpaired, shown_.end(), [&](const Stroke& old) { return IsSame(old, stroke); });
        if (partner == shown_.end()) {
            damage(stroke);
        } else {
            std::for_each(unpaired, partner, damage);
            unpaired = partner + 1;
        }
    }
    std::for_each(unpaired, shown_.end(), damage);
}

void Strokes::AddDamage(SDL_Rect rect) {
    const auto overlaps = [&](const SDL_Rect& other) { return SDL_HasIntersection(&rect, &other); };
    // The union may reach rectangles that the smaller one missed, so the search starts over after
    // each merge. It ends because each merge takes one rectangle out.
    for (auto other = std::ranges::find_if(damage_, overlaps); other != damage_.end();
         other = std::ranges::find_if(damage_, overlaps)) {
        const SDL_Rect before = rect;
        SDL_UnionRect(&before, &*other, &rect);
        damage_.erase(other);
    }
    damage_.push_back(rect);
}

// SDL samples a stretched picture differently when it is clipped, so one is drawn whole or not at all.
void Strokes::WidenDamageToStretched() {
    const auto is_cut = [this](const Stroke& stroke) {
        return stroke.is_stretched &&
               std::ranges::any_of(damage_, [reach = Reach(stroke)](const SDL_Rect& rect) {
                   // Cut means that a damaged rectangle holds some of the reach but not all of it.
                   const SDL_Rect shared = Intersection(reach, rect);
                   return !SDL_RectEmpty(&shared) && !SDL_RectEquals(&shared, &reach);
               });
    };
    // Damage grown for one picture may cut into another, even an earlier one, so the search begins
    // again from the first stroke.
    for (auto cut = std::ranges::find_if(next_, is_cut); cut != next_.end();
         cut = std::ranges::find_if(next_, is_cut)) {
        AddDamage(Reach(*cut));
    }
}

}  // namespace engine
