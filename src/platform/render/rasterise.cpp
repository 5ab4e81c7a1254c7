/*
 * Draws a sprite's SVG into an ARGB surface of the asked size. Without slices the SVG is rendered
 * straight at that size. With slices it is first rendered whole at the scale of its edges, then
 * target pixels are looked up by column and row in maps of source pixels, so the edges are copied
 * unchanged while the middle is repeated or thinned.
 */
#include "platform/render/rasterise.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL_image.h>
#include <glm/common.hpp>

namespace engine {
namespace {

Owned<SDL_Surface> RasteriseWhole(const Sprite& sprite, Int2 pixels) {
    const std::string svg = sprite.SvgAt(pixels);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // The stream reads the string's own memory, so `svg` must live until the load ends. The 1 has
    // SDL_image close the stream.
    const auto drawn = Own(IMG_LoadTyped_RW(stream, 1, "SVG"), sprite.Path());
    return Own(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0), sprite.Path());
}

// For each of `length` pixels, the source pixel that it shows: the two edges as they are, the middle
// stretched.
std::vector<int> SliceMap(int length, int source_length, float head_size, float tail_size) {
    // Both edges are cut down so that at least one source pixel is left for the middle.
    const int head = std::min(static_cast<int>(head_size), source_length - 1);
    const int tail = std::min(static_cast<int>(tail_size), source_length - 1 - head);
    std::vector<int> map(length);
    for (int i = 0; i < length; ++i) {
        if (i < head) {
            map[i] = i;
        } else if (i >= length - tail) {
            map[i] = source_length - (length - i);
        } else {
            // With length 10, source_length 6 and edges of 2, targets 2 to 4 show source pixel 2
            // and targets 5 to 7 show pixel 3. The divisor is above 0 here, since head <= i <
            // length - tail.
            map[i] = head + (i - head) * (source_length - head - tail) / (length - head - tail);
        }
    }
    return map;
}

Uint32* Row(SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
}

}  // namespace

Owned<SDL_Surface> Rasterise(const Sprite& sprite, Int2 pixels, float edge_scale) {
    if (sprite.Slices() == Insets{}) {
        return RasteriseWhole(sprite, pixels);
    }
    const auto [left, top, right, bottom] = sprite.Slices();
    // An axis without slices divides by 1, not 0. Edges of 10 + 10 units across 10 pixels give
    // 0.5, which then caps the scale.
    const Vec2 room = Vec2(pixels) / glm::max(Vec2(left + right, top + bottom), Vec2(1));
    const float scale = std::min({edge_scale, room.x, room.y});
    const auto source = RasteriseWhole(sprite, glm::max(glm::round(sprite.Size() * scale), Vec2(1)));

    const std::vector<int> columns = SliceMap(pixels.x, source->w, left * scale, right * scale);
    const std::vector<int> rows = SliceMap(pixels.y, source->h, top * scale, bottom * scale);
    auto sliced = Own(SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_ARGB8888),
                      sprite.Path());
    for (int y = 0; y < pixels.y; ++y) {
        const Uint32* from = Row(*source, rows[y]);
        std::ranges::transform(columns, Row(*sliced, y), [from](int x) { return from[x]; });
    }
    return sliced;
}

}  // namespace engine
