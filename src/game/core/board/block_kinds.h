// What can stand in a board cell. A colour has the same index, 1 to 15, as a flow and as a target.
#pragma once

#include "foundation/values/kinds.h"

namespace Pipeloom {

// In the order of the ten-million bands of EBlockKinds: 0 for BG, 10'000'000 for NORM and
// 20'000'000 for OBSTACLE.
enum class EBlockType : int { NONE = -1, BG, NORM, OBSTACLE, MAX_VAL };

// A value is built from a band of ten millions for the type, a step of 10'000 for the kinds type
// and an index in the last digits. NORM_TARGET_C is thus 10'000'000 + 10'000 + 3. The entries
// without a letter or direction have index 0 and stand for the whole group.
enum class EBlockKinds : int {
    NONE = -1,

    BG_BLOCK = 0,
    BG_EMPTY = 10'000,

    // A background that a colour holds or, in a level file, that lies on the colour's solution.
    BG_FLOW = 20'000,
    // Counts up from 20'001 to 20'015 for O, which leaves 20'016 for the end marker. The letters
    // must keep the same order here and among the targets, since one is turned into the other by
    // index alone.
    BG_FLOW_A,
    BG_FLOW_B,
    BG_FLOW_C,
    BG_FLOW_D,
    BG_FLOW_E,
    BG_FLOW_F,
    BG_FLOW_G,
    BG_FLOW_H,
    BG_FLOW_I,
    BG_FLOW_J,
    BG_FLOW_K,
    BG_FLOW_L,
    BG_FLOW_M,
    BG_FLOW_N,
    BG_FLOW_O,
    BG_FLOW_MAX_VAL,

    NORM_BLOCK = 10'000'000,

    // The endpoints.
    NORM_TARGET = 10'010'000,
    NORM_TARGET_A,
    NORM_TARGET_B,
    NORM_TARGET_C,
    NORM_TARGET_D,
    NORM_TARGET_E,
    NORM_TARGET_F,
    NORM_TARGET_G,
    NORM_TARGET_H,
    NORM_TARGET_I,
    NORM_TARGET_J,
    NORM_TARGET_K,
    NORM_TARGET_L,
    NORM_TARGET_M,
    NORM_TARGET_N,
    NORM_TARGET_O,
    NORM_TARGET_MAX_VAL,

    OBSTACLE_BLOCK = 20'000'000,

    OBSTACLE_WALL = 20'010'000,
    OBSTACLE_WALL_UP,
    OBSTACLE_WALL_DOWN,
    OBSTACLE_WALL_LEFT,
    OBSTACLE_WALL_RIGHT,
    OBSTACLE_WALL_MAX_VAL,

    MAX_VAL,
};

namespace Access {

// Both ends are excluded: BG_FLOW itself holds no colour, and the end marker is no kind. A new
// entry is covered as long as it stands before the marker.
constexpr bool IsFlow(EBlockKinds a_eKinds) {
    return a_eKinds > EBlockKinds::BG_FLOW && a_eKinds < EBlockKinds::BG_FLOW_MAX_VAL;
}

constexpr bool IsTarget(EBlockKinds a_eKinds) {
    return a_eKinds > EBlockKinds::NORM_TARGET && a_eKinds < EBlockKinds::NORM_TARGET_MAX_VAL;
}

// True for the four directions only, 20'010'001 to 20'010'004.
constexpr bool IsWall(EBlockKinds a_eKinds) {
    return a_eKinds > EBlockKinds::OBSTACLE_WALL && a_eKinds < EBlockKinds::OBSTACLE_WALL_MAX_VAL;
}

}  // namespace Access

namespace Extension {

constexpr EBlockType ExKindsToType(EBlockKinds a_eSender) {
    return static_cast<EBlockType>(CExtension::ExKindsToType(static_cast<int>(a_eSender)));
}

constexpr EBlockKinds ExKindsToBaseKinds(EBlockKinds a_eSender) {
    return static_cast<EBlockKinds>(CExtension::ExKindsToBaseKinds(static_cast<int>(a_eSender)));
}

constexpr EBlockKinds ExKindsToKindsType(EBlockKinds a_eSender) {
    return static_cast<EBlockKinds>(CExtension::ExKindsToKindsType(static_cast<int>(a_eSender)));
}

constexpr EBlockKinds ExKindsToSubKindsType(EBlockKinds a_eSender) {
    return static_cast<EBlockKinds>(CExtension::ExKindsToSubKindsType(static_cast<int>(a_eSender)));
}

// The same index under another kinds type.
constexpr EBlockKinds WithKindsType(EBlockKinds a_eKinds, EBlockKinds a_eKindsType) {
    // For BG_FLOW_C this is 20'003 - 20'000 = 3, and added to NORM_TARGET it gives 10'010'003,
    // NORM_TARGET_C. Nothing checks that the index exists in the other group.
    const int nIdx = static_cast<int>(a_eKinds) - static_cast<int>(ExKindsToKindsType(a_eKinds));
    return static_cast<EBlockKinds>(static_cast<int>(a_eKindsType) + nIdx);
}

// Meant for a coloured flow. BG_EMPTY has index 0 and would come out as the bare NORM_TARGET,
// which IsTarget rejects.
constexpr EBlockKinds ExFlowToTarget(EBlockKinds a_eSender) {
    return WithKindsType(a_eSender, EBlockKinds::NORM_TARGET);
}

constexpr EBlockKinds ExTargetToFlow(EBlockKinds a_eSender) {
    return WithKindsType(a_eSender, EBlockKinds::BG_FLOW);
}

}  // namespace Extension
}  // namespace Pipeloom
