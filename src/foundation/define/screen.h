// Everything is laid out for a portrait screen of 720 x 1280 reference pixels.
#pragma once

#include "platform/base/geometry.h"

namespace KCDefine {

// World units in one reference pixel.
inline constexpr float B_UNIT_SCALE = 0.01f;

// The third component is unused and stays 0; the size is a Vec3 so that it can be used with
// positions.
inline constexpr engine::Vec3 B_SCREEN_SIZE{720, 1280, 0};
// Works out to 7.2 x 12.8 world units.
inline constexpr engine::Vec3 B_WORLD_SCREEN_SIZE{B_SCREEN_SIZE.x * B_UNIT_SCALE,
                                                  B_SCREEN_SIZE.y* B_UNIT_SCALE, 0};

// Centred on the origin: from (-360, -640) to (360, 640).
inline constexpr engine::Box B_SCREEN_BOUNDS{{-B_SCREEN_SIZE.x / 2, -B_SCREEN_SIZE.y / 2},
                                             {B_SCREEN_SIZE.x / 2, B_SCREEN_SIZE.y / 2}};
// The same box in world units, from (-3.6, -6.4) to (3.6, 6.4).
inline constexpr engine::Box B_WORLD_SCREEN_BOUNDS{{-B_WORLD_SCREEN_SIZE.x / 2, -B_WORLD_SCREEN_SIZE.y / 2},
                                                   {B_WORLD_SCREEN_SIZE.x / 2, B_WORLD_SCREEN_SIZE.y / 2}};

// Both depend on the device's screen, which is known only at run time, so they are functions. The
// height is derived from the width, and each result is cut down to a whole number.
int B_DESKTOP_SCREEN_WIDTH();
int B_DESKTOP_SCREEN_HEIGHT();

// Anchors are fractions of the screen with y growing upwards, so (0, 0) is the bottom left and (1,
// 1) the top right.
inline constexpr engine::Vec2 B_ANCHOR_UP_LEFT{0, 1};
inline constexpr engine::Vec2 B_ANCHOR_UP_CENTER{0.5f, 1};
inline constexpr engine::Vec2 B_ANCHOR_UP_RIGHT{1, 1};
inline constexpr engine::Vec2 B_ANCHOR_MID_LEFT{0, 0.5f};
inline constexpr engine::Vec2 B_ANCHOR_MID_CENTER{0.5f, 0.5f};
inline constexpr engine::Vec2 B_ANCHOR_MID_RIGHT{1, 0.5f};
inline constexpr engine::Vec2 B_ANCHOR_DOWN_LEFT{0, 0};
inline constexpr engine::Vec2 B_ANCHOR_DOWN_CENTER{0.5f, 0};
inline constexpr engine::Vec2 B_ANCHOR_DOWN_RIGHT{1, 0};

// In reference pixels from the bottom left.
inline constexpr engine::Vec3 B_POS_UP_LEFT{0, 1280, 0};
// Equals the matching anchor times B_SCREEN_SIZE: 0.5 x 720 and 1 x 1280. The numbers are written
// out, so they do not follow a change of B_SCREEN_SIZE.
inline constexpr engine::Vec3 B_POS_UP_CENTER{360, 1280, 0};
inline constexpr engine::Vec3 B_POS_UP_RIGHT{720, 1280, 0};
inline constexpr engine::Vec3 B_POS_MID_LEFT{0, 640, 0};
inline constexpr engine::Vec3 B_POS_MID_CENTER{360, 640, 0};
inline constexpr engine::Vec3 B_POS_MID_RIGHT{720, 640, 0};
inline constexpr engine::Vec3 B_POS_DOWN_LEFT{0, 0, 0};
inline constexpr engine::Vec3 B_POS_DOWN_CENTER{360, 0, 0};
inline constexpr engine::Vec3 B_POS_DOWN_RIGHT{720, 0, 0};

// In world units from the centre.
inline constexpr engine::Vec3 B_WORLD_POS_UP_LEFT{-360 * B_UNIT_SCALE, 640 * B_UNIT_SCALE, 0};
inline constexpr engine::Vec3 B_WORLD_POS_UP_CENTER{0, 640 * B_UNIT_SCALE, 0};
// The matching pixel position less half the screen, then scaled: (720 - 360) x 0.01 is 3.6 and
// (1280 - 640) x 0.01 is 6.4. The 360 and 640 are literals here too.
inline constexpr engine::Vec3 B_WORLD_POS_UP_RIGHT{360 * B_UNIT_SCALE, 640 * B_UNIT_SCALE, 0};
inline constexpr engine::Vec3 B_WORLD_POS_MID_LEFT{-360 * B_UNIT_SCALE, 0, 0};
inline constexpr engine::Vec3 B_WORLD_POS_MID_CENTER{0, 0, 0};
inline constexpr engine::Vec3 B_WORLD_POS_MID_RIGHT{360 * B_UNIT_SCALE, 0, 0};
inline constexpr engine::Vec3 B_WORLD_POS_DOWN_LEFT{-360 * B_UNIT_SCALE, -640 * B_UNIT_SCALE, 0};
inline constexpr engine::Vec3 B_WORLD_POS_DOWN_CENTER{0, -640 * B_UNIT_SCALE, 0};
inline constexpr engine::Vec3 B_WORLD_POS_DOWN_RIGHT{360 * B_UNIT_SCALE, -640 * B_UNIT_SCALE, 0};

inline constexpr engine::Vec3 B_POS_POPUP{0, 0, 0};
inline constexpr engine::Vec3 B_POS_TOUCH_RESPONDER{0, 0, 0};
inline constexpr engine::Vec3 SS_POS_SPLASH_IMG{0, 25, 0};
inline constexpr engine::Vec3 TS_POS_VER_TEXT{10, -10, 0};

inline constexpr engine::Vec3 U_MIN_SIZE_ALERT_POPUP{400, 300, 0};
inline constexpr engine::Vec3 U_ANGLE_MAIN_LIGHT{45, 45, 0};
// The full extent in fractions, from corner (0, 0) to corner (1, 1), not in pixels.
inline constexpr engine::Box U_RECT_CAMERA{{0, 0}, {1, 1}};

}  // namespace KCDefine
