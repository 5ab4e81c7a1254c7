#pragma once

#include <functional>
#include <vector>

#include "platform/base/geometry.h"

// A node of the search. Nodes live only as long as the search that made them.
class CPathInfo {
public:
    int m_nCost = 0;
    engine::Int3 m_stIdx{0, 0, 0};
    const CPathInfo* m_oPrevPathInfo = nullptr;
};

namespace CFactory {

constexpr CPathInfo MakePathInfo(engine::Int3 a_stIdx) {
    return {.m_stIdx = a_stIdx};
}

}  // namespace CFactory

namespace CFunc {

// Searches breadth first; among equal paths, the one through the earlier offset wins. Gives the indices from
// the start to the goal, both included, or none when there is no way.
//
// The move callback bounds the search, so it must refuse whatever is outside the grid. The cost callback
// gives the whole cost up to the next index, which is never less than its node's.
std::vector<engine::Int3> FindPath(engine::Int3 a_stIdx, const std::vector<engine::Int3>& a_oOffsetList,
                                   const std::function<bool(const CPathInfo&)>& a_oFindCallback,
                                   const std::function<bool(const CPathInfo&, engine::Int3)>& a_oMoveCallback,
                                   const std::function<int(const CPathInfo&, engine::Int3)>& a_oCostCallback);

}  // namespace CFunc
