/*
 * Lists the tags, sorting layers, camera layer numbers and shadow split points as compile-time or
 * start-up constants.
 */
#pragma once

#include <array>
#include <string_view>

#include "foundation/records.h"
#include "platform/base/geometry.h"
#include "platform/render/sorting.h"

namespace KCDefine {

inline constexpr std::array<std::string_view, 5> U_TAGS{"Enemy", "Obstacle", "UIsCamera", "MainLight",
                                                        "SceneManager"};

// Back to front.
inline constexpr auto U_SORTING_LAYERS = engine::kSortingLayers;

inline const STSortingOrderInfo U_SORTING_OI_OBJS_CANVAS{0, "Default"};
inline const STSortingOrderInfo U_SORTING_OI_UIS_CANVAS{0, "DefaultUIs"};

inline constexpr std::array U_LAYER_MASK_UIS_CAMERA{5};
// Layer 5 is in both camera lists, and layer 3 is in neither.
inline constexpr std::array U_LAYER_MASK_MAIN_CAMERA{0, 1, 2, 4, 5};

// Where the shadow cascades split, as fractions of the shadow distance.
inline constexpr engine::Vec2 U_PERCENT_UNIVERSAL_RP_CASCADE_3_SPLIT{0.1f, 0.3f};
// Four cascades need three split points: at a shadow distance of 100 they fall at 7.5, 20 and 45.
inline constexpr engine::Vec3 U_PERCENT_UNIVERSAL_RP_CASCADE_4_SPLIT{0.075f, 0.2f, 0.45f};

}  // namespace KCDefine
