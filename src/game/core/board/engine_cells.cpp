/*
 * Finds cells and blocks for the rest of the board, and writes which colour owns each background.
 * A lookup goes from a position to an index, from there to a slot in m_oBlockDicts, and then to a
 * block, with null for an index outside the grid. Ownership is derived from the flows' paths by
 * RebuildOwnership, which writes through UpdateBGBlocksState.
 */
#include <algorithm>

#include "foundation/define/grid.h"
#include "foundation/values/grid.h"
#include "game/core/board/board_define.h"
#include "game/core/board/engine.h"

namespace Pipeloom {

bool CEngine::IsInGrid(engine::Int3 a_stIdx) const {
    return a_stIdx.x >= 0 && a_stIdx.x < m_stNumCells.x && a_stIdx.y >= 0 && a_stIdx.y < m_stNumCells.y;
}

std::size_t CEngine::GetSlot(engine::Int3 a_stIdx) const {
    // With 5 columns, cell (2, 3) has slot 3 * 5 + 2 = 17. Nothing is checked here: (5, 0) would
    // give slot 5, which belongs to (0, 1), so the index must be known to lie in the grid.
    return static_cast<std::size_t>(a_stIdx.y) * m_stNumCells.x + a_stIdx.x;
}

std::vector<engine::Int3> CEngine::GetAllIndices() const {
    std::vector<engine::Int3> oIdxList;
    for (int nY = 0; nY < m_stNumCells.y; ++nY) {
        for (int nX = 0; nX < m_stNumCells.x; ++nX) {
            oIdxList.emplace_back(nX, nY, 0);
        }
    }
    return oIdxList;
}

engine::Int3 CEngine::GetIdx(engine::Vec3 a_stPos) const {
    return CExtension::ExToIdx(a_stPos, m_stGridInfo.m_stGridPivotPos, KDefine::E_SIZE_CELL);
}

engine::Int3 CEngine::GetIdx(const CBlock& a_oBlock) const {
    return GetIdx(a_oBlock.GetObject()->GetTransform().LocalPosition());
}

const CBlockDict* CEngine::TryGetBlocks(engine::Int3 a_stIdx) const {
    return IsInGrid(a_stIdx) ? &m_oBlockDicts[GetSlot(a_stIdx)] : nullptr;
}

CBlock* CEngine::TryGetBlock(engine::Int3 a_stIdx, EBlockKinds a_eBlockKinds, bool a_bIsKindsType) const {
    const CBlockDict* oBlockDict = TryGetBlocks(a_stIdx);
    return oBlockDict ? Extension::ExFindBlock(*oBlockDict, a_eBlockKinds, a_bIsKindsType) : nullptr;
}

CBlock* CEngine::TryGetBGBlock(engine::Int3 a_stIdx) const {
    CBlock* oFreeBlock = TryGetBlock(a_stIdx, EBlockKinds::BG_EMPTY);
    // A background is either free or some colour's, so a cell where both searches fail has none.
    return oFreeBlock ? oFreeBlock : TryGetFlowBlock(a_stIdx);
}

CBlock* CEngine::TryGetFlowBlock(engine::Int3 a_stIdx) const {
    return TryGetBlock(a_stIdx, EBlockKinds::BG_FLOW, true);
}

CBlock* CEngine::TryGetTargetBlock(engine::Int3 a_stIdx) const {
    return TryGetBlock(a_stIdx, EBlockKinds::NORM_TARGET, true);
}

// The cell's endpoint, or else its background.
CBlock* CEngine::TryGetTopBlock(engine::Int3 a_stIdx) const {
    CBlock* oTargetBlock = TryGetTargetBlock(a_stIdx);
    return oTargetBlock ? oTargetBlock : TryGetBGBlock(a_stIdx);
}

// The flow of the block's colour. Null for no block and for a free background.
const STFlowInfo* CEngine::TryGetFlowInfo(const CBlock* a_oBlock) const {
    const EBlockKinds eKinds =
        a_oBlock ? Extension::ExFlowToTarget(a_oBlock->BlockKinds()) : EBlockKinds::NONE;
    const auto oEntry = m_oFlowInfoDict.find(eKinds);
    // NONE and the free background are no endpoint kinds, so the first test turns them away.
    return Access::IsTarget(eKinds) && oEntry != m_oFlowInfoDict.end() ? &oEntry->second : nullptr;
}

// Another colour's path is no obstacle; its endpoints are.
bool CEngine::IsPassable(engine::Int3 a_stIdx) const {
    const CBlock* oTargetBlock = TryGetTargetBlock(a_stIdx);
    // Outside the grid there is no background, so such cells are refused, as FindPath demands of
    // its callback. The selected colour's own endpoints pass, which needs m_eCurBlockKinds to be
    // set before the search.
    return TryGetBGBlock(a_stIdx) && (!oTargetBlock || oTargetBlock->BlockKinds() == m_eCurBlockKinds);
}

bool CEngine::IsConnectFlow(const STFlowInfo& a_stFlowInfo) const {
    // Looks at the path as it is now, not as last stored, so during a drag the answer can change
    // with each cell added.
    return std::ranges::all_of(a_stFlowInfo.m_oTargetBlockList, [&](const auto& a_oBlock) {
        return a_stFlowInfo.m_oFlow->Contains(GetIdx(*a_oBlock));
    });
}

void CEngine::UpdateBGBlocksState(EBlockKinds a_eBlockKinds) {
    UpdateBGBlocksState(GetAllIndices(), a_eBlockKinds);
}

void CEngine::UpdateBGBlocksState(const std::vector<engine::Int3>& a_oIdxList, EBlockKinds a_eBlockKinds) {
    for (const engine::Int3& stIdx : a_oIdxList) {
        if (CBlock* oBlock = TryGetBGBlock(stIdx)) {
            oBlock->Init({Extension::ExKindsToKindsType(a_eBlockKinds), a_eBlockKinds, this});
        }
    }
}

// Only the cells that change hands are initialised again: the others keep their flash running.
void CEngine::RebuildOwnership() {
    // The owners are worked out from nothing, in slot order, before any block is touched. If a
    // path moves from cells A and B to B and C, then A becomes free, C changes owner and B is left
    // alone.
    std::vector<EBlockKinds> oOwners(GetAllIndices().size(), EBlockKinds::BG_EMPTY);
    for (const auto& [eKinds, stFlowInfo] : m_oFlowInfoDict) {
        if (!stFlowInfo.m_oFlow->IsDrawn()) {
            continue;
        }
        for (const engine::Int3& stIdx : stFlowInfo.m_oFlow->FlowIdxList()) {
            oOwners.at(GetSlot(stIdx)) = Extension::ExTargetToFlow(eKinds);
        }
    }
    for (const engine::Int3& stIdx : GetAllIndices()) {
        const EBlockKinds eOwner = oOwners[GetSlot(stIdx)];
        if (const CBlock* oBlock = TryGetBGBlock(stIdx); oBlock && oBlock->BlockKinds() != eOwner) {
            UpdateBGBlocksState({stIdx}, eOwner);
        }
    }
}

}  // namespace Pipeloom
