// The screen shows the world through the main camera: upright, without perspective, and 12.8 units high
// around the origin when there is none.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace engine {

inline constexpr float kWorldHeight = 12.8f;

class Camera final : public Component {
public:
    // What the camera is set up with. Call `Edit` to change it.
    struct Settings {
        bool clears = true;
        Color background = kBlack;
        float half_height = kWorldHeight / 2;
        // Of the running base cameras, the one with the lowest depth is the main one.
        float depth = 0;
        // An overlay camera is never the main one.
        bool is_overlay = false;
        // Objects all lie on layer 0: without bit 0 the camera shows no renderers.
        std::uint32_t culling_mask = ~0u;
        // These three are only carried: a flat game on one screen has no use for them.
        Box viewport{{0, 0}, {1, 1}};
        float near_plane = 0.1f;
        float far_plane = 1000;
    };

    // Null when no base camera is running.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    const Settings& GetSettings() const { return settings_; }
    Settings& Edit();

private:
    Settings settings_;
};

// The part of the world that the screen shows.
Box VisibleWorld();

// Screen points are pixels from the bottom left.
Vec2 ScreenToWorld(Vec2 screen);
Vec2 WorldToScreen(Vec2 world);

}  // namespace engine
