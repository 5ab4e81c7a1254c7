#pragma once

#include "platform/render/sprite.h"
#include "platform/render/surface.h"

namespace engine {

// The sprite stretched to `pixels`. Its sliced edges are drawn at `edge_scale` pixels a unit, or less when
// they would not fit.
Owned<SDL_Surface> Rasterise(const Sprite& sprite, Int2 pixels, float edge_scale);

}  // namespace engine
