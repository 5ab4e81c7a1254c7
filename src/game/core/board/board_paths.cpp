/*
 * Runs the general path search over a cell's four neighbours at a cost of one per step; the
 * callback is shown only the cell to be entered, not the one before it.
 */
#include "game/core/board/board_paths.h"

namespace Pipeloom::Func {

std::vector<engine::Int3> FindPath(engine::Int3 a_stFromIdx, engine::Int3 a_stToIdx,
                                   const std::function<bool(engine::Int3)>& a_oCallback) {
    return CFunc::FindPath(
        a_stFromIdx, {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}},
        [&](const CPathInfo& a_oNode) { return a_oNode.m_stIdx == a_stToIdx; },
        [&](const CPathInfo&, engine::Int3 a_stNextIdx) { return a_oCallback(a_stNextIdx); },
        [](const CPathInfo& a_oNode, engine::Int3) { return a_oNode.m_nCost + 1; });
}

}  // namespace Pipeloom::Func
