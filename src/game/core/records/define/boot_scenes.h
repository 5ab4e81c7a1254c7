// Constants of the start scene and of the overlay scene.
#pragma once

#include "foundation/records.h"
#include "platform/base/geometry.h"

namespace KDefine {

inline constexpr engine::Vec3 SS_POS_LOADING_TEXT{0, 40, 0};
inline constexpr engine::Vec3 SS_POS_LOADING_IMG_GAUGE{0, -40, 0};

inline const STSortingOrderInfo G_SORTING_OI_OVERLAY_SCENE_OBJS_CANVAS{0, "Top"};
inline const STSortingOrderInfo G_SORTING_OI_OVERLAY_SCENE_UIS_CANVAS{0, "TopUIs"};

}  // namespace KDefine
