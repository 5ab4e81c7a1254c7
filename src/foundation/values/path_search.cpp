/*
 * Walks outward from a start index, with callbacks to accept the goal, admit a neighbour and price
 * the way to it. Each node points to the one it was reached from, and TraceBack turns that chain
 * into a list of indices. The nodes are local to the call, so the indices have to be copied out
 * before it returns.
 */
#include "foundation/values/path_search.h"

#include <algorithm>
#include <deque>

#include "foundation/define/grid.h"
#include "foundation/values/collections.h"

namespace CFunc {
namespace {

std::vector<engine::Int3> TraceBack(const CPathInfo& a_oGoal) {
    std::vector<engine::Int3> oIdxList;
    for (const CPathInfo* oNode = &a_oGoal; oNode; oNode = oNode->m_oPrevPathInfo) {
        oIdxList.push_back(oNode->m_stIdx);
    }
    std::ranges::reverse(oIdxList);
    return oIdxList;
}

}  // namespace

std::vector<engine::Int3> FindPath(
    engine::Int3 a_stIdx, const std::vector<engine::Int3>& a_oOffsetList,
    const std::function<bool(const CPathInfo&)>& a_oFindCallback,
    const std::function<bool(const CPathInfo&, engine::Int3)>& a_oMoveCallback,
    const std::function<int(const CPathInfo&, engine::Int3)>& a_oCostCallback) {
    // The closed nodes, then the open ones. A deque keeps them in place as it grows.
    std::deque<CPathInfo> oNodes{CFactory::MakePathInfo(a_stIdx)};
    std::vector<engine::Int3> oVisitIdxList;

    for (int nNumClosed = 1; nNumClosed <= std::ssize(oNodes); ++nNumClosed) {
        // This reference and the pointers taken from it stay valid while the loop appends, since
        // push_back on a deque moves no element.
        const CPathInfo& oNode = oNodes[nNumClosed - 1];
        // The test comes when a node is closed, not when it is queued, so a start that is already
        // the goal gives a path of one index.
        if (a_oFindCallback(oNode)) {
            return TraceBack(oNode);
        }
        for (const engine::Int3& stOffset : a_oOffsetList) {
            const engine::Int3 stNextIdx = oNode.m_stIdx + stOffset;
            if (!a_oMoveCallback(oNode, stNextIdx)) {
                continue;
            }
            const CPathInfo oNext{a_oCostCallback(oNode, stNextIdx), stNextIdx, &oNode};
            if (!CAccessExtension::ExIsContains(oVisitIdxList, stNextIdx)) {
                oVisitIdxList.push_back(stNextIdx);
                oNodes.push_back(oNext);
                continue;
            }
            // Taken afresh for each offset, because push_back invalidates a deque's iterators
            // though not its references.
            const auto oClosedEnd = oNodes.begin() + nNumClosed;
            const auto oClosed =
                std::ranges::find(oNodes.begin(), oClosedEnd, stNextIdx, &CPathInfo::m_stIdx);
            // A closed node reached at cost 7 is relinked when a way of cost 5 turns up. As costs
            // never fall along a path, a strictly cheaper way cannot come from the node's own
            // descendants, so the links form no loop.
            if (oClosed != oClosedEnd && oNext.m_nCost < oClosed->m_nCost) {
                *oClosed = oNext;
            }
        }
    }
    return KCDefine::B_EMPTY_3D_INT_VERTICES;
}

}  // namespace CFunc
