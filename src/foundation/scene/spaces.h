// Between screen pixels, the world and an object's own space. The screen's height is always 12.8 world units,
// centred on the origin. The objects must not be null.
#pragma once

#include "platform/scene/object.h"
#include "platform/ui/pointer.h"

namespace CAccessExtension {

// The sender is in pixels from the bottom left.
engine::Vec3 ExGetWorldPos(engine::Vec2 a_stSender);
engine::Vec3 ExGetWorldPos(const engine::PointerEvent& a_stSender);

engine::Vec3 ExGetLocalPos(const engine::PointerEvent& a_stSender, const engine::Object* a_oObj);

// From where the pointer is back to where it was pressed.
engine::Vec3 ExGetLocalDelta(const engine::PointerEvent& a_stSender, const engine::Object* a_oObj);

// The sender is a point, or without the flag a direction.
engine::Vec3 ExToLocal(engine::Vec3 a_stSender, const engine::Object* a_oObj, bool a_bIsCoord = true);
engine::Vec3 ExToWorld(engine::Vec3 a_stSender, const engine::Object* a_oObj, bool a_bIsCoord = true);

}  // namespace CAccessExtension
