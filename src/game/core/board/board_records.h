#pragma once

#include <vector>

#include "game/core/board/block_kinds.h"
#include "platform/base/geometry.h"
#include "platform/scene/handle.h"

namespace Pipeloom {

class CBlock;
class CFlow;

// In the local space of the block root, on whose origin the grid is centred.
struct STGridInfo {
    engine::Vec3 m_stGridSize;
    // What the block root must be scaled by to fit the grid on screen. Infinite for a level without cells.
    engine::Vec3 m_stGridScale;
    // The upper left corner.
    engine::Vec3 m_stGridPivotPos;
    engine::Box m_stGridBounds;
};

// One colour, known by the kinds of its endpoints.
struct STFlowInfo {
    EBlockKinds m_eBlockKinds = EBlockKinds::NONE;
    engine::Handle<CFlow> m_oFlow;
    std::vector<engine::Handle<CBlock>> m_oTargetBlockList;
};

namespace KDefine {

inline const STFlowInfo G_INVALID_FLOW_INFO;

}  // namespace KDefine
}  // namespace Pipeloom
