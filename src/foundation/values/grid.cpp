/*
 * Converts between grid indices and positions, one at a time or as whole lists. Both directions
 * negate y and z, so they must change together to stay inverses. The list forms pass each element
 * to the single form through ExCopyTo.
 */
#include "foundation/values/grid.h"

#include <algorithm>
#include <cmath>

#include "foundation/values/collections.h"

namespace CExtension {
namespace {

int CountCells(float a_fDistance, float a_fSize) {
    // Far outside any grid, and still within an int.
    constexpr float kLimit = 1e9f;
    const float fCells = a_fSize == 0 ? 0 : a_fDistance / a_fSize;
    // Casting a float that does not fit an int is undefined, so the clamp comes first. NaN would
    // slip through the clamp, so it becomes a large negative index, which ExIsValidIdx refuses.
    return static_cast<int>(std::isnan(fCells) ? -kLimit : std::clamp(fCells, -kLimit, kLimit));
}

}  // namespace

engine::Int3 ExToIdx(engine::Vec3 a_stSender, engine::Vec3 a_stPivotPos, engine::Vec3 a_stSize) {
    const engine::Vec3 stDelta = a_stSender - a_stPivotPos;
    // With the pivot at y 100 and a size of 50, y 30 gives -70 / -50 = 1.4, which is row 1.
    return {CountCells(stDelta.x, a_stSize.x), CountCells(stDelta.y, -a_stSize.y),
            CountCells(stDelta.z, -a_stSize.z)};
}

engine::Int3 ExToIdx(const STIdxInfo& a_stSender) {
    return {a_stSender.m_nX, a_stSender.m_nY, a_stSender.m_nZ};
}

std::vector<engine::Int3> ExToIndices(const std::vector<STIdxInfo>& a_oSender) {
    std::vector<engine::Int3> oIdxList;
    // The lambda is needed because ExToIdx is overloaded and its bare name would be ambiguous.
    ExCopyTo(a_oSender, oIdxList, [](const STIdxInfo& a_stIdxInfo) { return ExToIdx(a_stIdxInfo); });
    return oIdxList;
}

engine::Vec3 ExToPos(engine::Int3 a_stSender, engine::Vec3 a_stOffset, engine::Vec3 a_stSize) {
    // Row 1 with offset 100 and size 50 lands at y 50.
    return a_stOffset + a_stSize * engine::Vec3(a_stSender) * engine::Vec3(1, -1, -1);
}

engine::Vec3 ExToPos(const STIdxInfo& a_stSender, engine::Vec3 a_stOffset, engine::Vec3 a_stSize) {
    return ExToPos(ExToIdx(a_stSender), a_stOffset, a_stSize);
}

std::vector<engine::Vec3> ExToPositions(const std::vector<engine::Int3>& a_oSender, engine::Vec3 a_stOffset,
                                        engine::Vec3 a_stSize) {
    std::vector<engine::Vec3> oPosList;
    ExCopyTo(a_oSender, oPosList,
             [&](engine::Int3 a_stIdx) { return ExToPos(a_stIdx, a_stOffset, a_stSize); });
    return oPosList;
}

}  // namespace CExtension
