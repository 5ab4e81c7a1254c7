// A frame as the fills and copies that make it. On a target that keeps its pixels, only the places where a
// frame differs from the last one are drawn, and the result is what drawing all of it would give.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/surface.h"

namespace engine {

struct Stroke {
    // Null for a plain fill. Told apart by its address, so it must outlive the next frame's `Draw`.
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    SDL_Rect clip{};
    glm::vec<4, Uint8> color{};
    // In radians, clockwise about the centre of `rect`.
    float angle = 0;
    bool is_mirrored = false;
    // The texture is not the size of `rect`.
    bool is_stretched = false;
};

class Strokes {
public:
    // Starts a frame. Its first stroke must be opaque and cover all the others.
    void Begin() { next_.clear(); }
    void Add(const Stroke& stroke);
    void Draw(SDL_Renderer* renderer);

    // The target no longer shows the last frame.
    void Forget() { shown_.clear(); }

private:
    void FindDamage();
    void AddDamage(SDL_Rect rect);
    void WidenDamageToStretched();

    std::vector<Stroke> shown_;
    std::vector<Stroke> next_;
    // These never overlap.
    std::vector<SDL_Rect> damage_;
};

}  // namespace engine
