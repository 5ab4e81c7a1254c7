// Objects as the driver names and places them: by a loose path, in pixels from the top left.
#pragma once

#include <array>
#include <string>

#include "platform/scene/object.h"

namespace drive {

// Between the driver's points and the engine's, which start at the bottom left.
engine::Vec2 Flipped(engine::Vec2 point);
engine::Vec2 PointOf(engine::Vec2 world);
// x, y, width and height, to a hundredth of a pixel.
std::array<double, 4> RectOf(const engine::Box& world);
engine::Vec2 CenterOf(const engine::Object& object);

// The first active UI object whose centre is on screen and that has the path: names joined by "/", each
// anywhere below the one before. Null when there is none.
engine::Object* FindOnScreen(const std::string& path);
// Throws when there is none.
engine::Object& RequireOnScreen(const std::string& path);

// Whether a touch at its centre would be the object's.
bool IsReachable(const engine::Object& object);

}  // namespace drive
