#pragma once

#include <functional>
#include <vector>

#include "foundation/values/path_search.h"

namespace Pipeloom {

using ::CPathInfo;

namespace Factory {

using CFactory::MakePathInfo;

}  // namespace Factory

namespace Func {

// A shortest path with both its ends, or none. Of equal ones it prefers down, then up, left and right. The
// callback tells whether a cell may be entered, and must refuse whatever is outside the grid.
std::vector<engine::Int3> FindPath(engine::Int3 a_stFromIdx, engine::Int3 a_stToIdx,
                                   const std::function<bool(engine::Int3)>& a_oCallback);

inline void CopyFlowIdices(const std::vector<engine::Int3>& a_stSrcIdxList,
                           std::vector<engine::Int3>& a_stDestIdxList) {
    a_stDestIdxList = a_stSrcIdxList;
}

}  // namespace Func
}  // namespace Pipeloom
