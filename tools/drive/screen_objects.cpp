/*
 * Finds UI objects by path and converts their places between the world, the engine's screen and
 * the driver's top-left pixels. FindOnScreen walks the objects in drawing order and tests each
 * one's path and centre. IsReachable then asks the engine's hit test what lies at that centre,
 * flipping the point back first.
 */
#include "drive/screen_objects.h"

#include <cmath>

#include "platform/base/error.h"
#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_system.h"

namespace drive {
namespace {

bool HasPath(const engine::Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // With no slash, npos + 1 wraps to 0 and the whole path is the name.
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    if (slash == path.npos) {
        return true;
    }
    for (const engine::Object* above = object.Parent(); above; above = above->Parent()) {
        // Tries each ancestor, not just the nearest of that name, so "Menu/Play" finds
        // Menu/Panel/Play.
        if (HasPath(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Vec2 Flipped(engine::Vec2 point) {
    return {point.x, engine::device::ScreenSize().y - point.y};
}

engine::Vec2 PointOf(engine::Vec2 world) {
    return Flipped(engine::WorldToScreen(world));
}

std::array<double, 4> RectOf(const engine::Box& world) {
    // World y grows upwards, so the top left corner is min.x with max.y.
    const engine::Vec2 corner = PointOf({world.min.x, world.max.y});
    const engine::Vec2 size = PointOf({world.max.x, world.min.y}) - corner;
    // Adding 0.0 turns a rounded -0.0 into plain 0.
    const auto rounded = [](double pixels) { return std::round(pixels * 100) / 100 + 0.0; };
    return {rounded(corner.x), rounded(corner.y), rounded(size.x), rounded(size.y)};
}

engine::Vec2 CenterOf(const engine::Object& object) {
    return PointOf(object.GetRect()->WorldBox().Center());
}

engine::Object* FindOnScreen(const std::string& path) {
    const engine::Box screen{{0, 0}, engine::device::ScreenSize()};
    for (engine::Object* object : engine::ui::ObjectsInDrawingOrder()) {
        if (HasPath(*object, path) && screen.Contains(CenterOf(*object))) {
            return object;
        }
    }
    return nullptr;
}

engine::Object& RequireOnScreen(const std::string& path) {
    engine::Object* object = FindOnScreen(path);
    if (!object) {
        throw engine::Error("there is no " + path + " on screen");
    }
    return *object;
}

bool IsReachable(const engine::Object& object) {
    const engine::Object* hit = engine::ui::HitTest(Flipped(CenterOf(object)));
    // A hit on a child, such as a button's label, counts, and so does one on a parent; a sibling
    // on top does not.
    return hit && (hit->IsWithin(&object) || object.IsWithin(hit));
}

}  // namespace drive
