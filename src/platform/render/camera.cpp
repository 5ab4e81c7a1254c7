/*
 * Picks the main camera and converts between screen pixels and world units through it. Cameras are
 * on the roster only between `OnEnable` and `OnDisable`. Both conversions use `VisibleWorld`,
 * which keeps them the inverse of each other.
 */
#include "platform/render/camera.h"

#include "platform/base/redraw.h"
#include "platform/host/device.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"

namespace engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        // Of cameras with equal depth, the first on the roster stays.
        if (!camera->settings_.is_overlay && (!main || camera->settings_.depth < main->settings_.depth)) {
            main = camera;
        }
    }
    return main;
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}

// The redraw is requested now, before the caller writes. A reference kept for later changes would
// request none.
Camera::Settings& Camera::Edit() {
    RequestRedraw();
    return settings_;
}

Box VisibleWorld() {
    const Camera* camera = Camera::Main();
    const Vec2 center = camera ? Vec2(camera->GetObject()->GetTransform().WorldPosition()) : Vec2(0, 0);
    const Vec2 screen = device::ScreenSize();
    // Dividing by the height leaves the aspect ratio: 720 by 1280 gives (0.5625, 1), and times 6.4
    // that is (3.6, 6.4).
    const Vec2 half = screen / screen.y * (camera ? camera->GetSettings().half_height : kWorldHeight / 2);
    return {center - half, center + half};
}

Vec2 ScreenToWorld(Vec2 screen) {
    const Box view = VisibleWorld();
    return view.min + screen / Vec2(device::ScreenSize()) * view.Size();
}

Vec2 WorldToScreen(Vec2 world) {
    const Box view = VisibleWorld();
    return (world - view.min) / view.Size() * Vec2(device::ScreenSize());
}

}  // namespace engine
