/*
 * Holds one colour's path as an ordered list of cells and redraws its line when the path changes.
 * Three lists form a chain: the current path, the stored one and the backup behind it. Storing and
 * backing up copy one step along the chain, restoring copies back. Init must come before any
 * change, because drawing reads the engine from m_stParams.
 */
#include "game/core/board/flow.h"

#include <algorithm>

#include "foundation/define/grid.h"
#include "foundation/scene/rendering.h"
#include "foundation/values/grid.h"
#include "game/core/board/board_define.h"
#include "game/core/board/board_look.h"
#include "game/core/board/board_paths.h"
#include "game/core/board/engine.h"
#include "platform/assets/required.h"

namespace Pipeloom {

void CFlow::OnCreate() {
    CComponent::OnCreate();
    m_oLine = engine::RequireComponent<engine::Line>(*GetObject());
}

void CFlow::Init(const STParams& a_stParams) {
    m_stParams = a_stParams;
    const engine::Color stColor = Access::GetTargetColor(a_stParams.m_eBlockKinds);
    m_oLine->SetGradient(CFactory::MakeGradient(stColor));
    m_oLine->SetWidth(a_stParams.m_fWidth);
    CExtension::ExSetSortingOrder(m_oLine, KDefine::E_SORTING_OI_FLOW);
}

void CFlow::Reset() {
    // With the backup empty, the restore below empties the other two lists as well.
    m_oBackupFlowIdxList.clear();
    RestoreFlowIdices(true);
}

bool CFlow::Contains(engine::Int3 a_stIdx) const {
    return std::ranges::find(m_oFlowIdxList, a_stIdx) != m_oFlowIdxList.end();
}

engine::Int3 CFlow::LastFlowIdx() const {
    return m_oFlowIdxList.empty() ? KCDefine::B_IDX_INVALID_3D : m_oFlowIdxList.back();
}

void CFlow::AddFlowIdx(engine::Int3 a_stIdx, bool a_bIsReset) {
    if (a_bIsReset) {
        m_oFlowIdxList.clear();
    }
    if (Contains(a_stIdx)) {
        // A cell already on the path is not added twice; the path is cut back to it instead, so no
        // cell occurs more than once.
        RemoveFlowIdx(a_stIdx, false);
    } else {
        m_oFlowIdxList.push_back(a_stIdx);
        UpdateLineState();
    }
}

void CFlow::RemoveFlowIdx(engine::Int3 a_stIdx, bool a_bIsBreak) {
    const auto oCell = std::ranges::find(m_oFlowIdxList, a_stIdx);
    if (oCell != m_oFlowIdxList.end()) {
        // For the path A B C D and cell C, a break leaves A B, and otherwise A B C remains.
        m_oFlowIdxList.erase(a_bIsBreak ? oCell : oCell + 1, m_oFlowIdxList.end());
        UpdateLineState();
    }
}

void CFlow::StoreFlowIdices() {
    Func::CopyFlowIdices(m_oFlowIdxList, m_oPrevFlowIdxList);
    UpdateLineState();
}

void CFlow::BackupFlowIdices() {
    Func::CopyFlowIdices(m_oPrevFlowIdxList, m_oBackupFlowIdxList);
}

void CFlow::RestoreFlowIdices(bool a_bIsRestoreBackup) {
    if (a_bIsRestoreBackup) {
        // Goes through the stored list, so that the stored and the current path agree afterwards.
        // The backup itself is kept, and a second undo gives the same path.
        Func::CopyFlowIdices(m_oBackupFlowIdxList, m_oPrevFlowIdxList);
    }
    Func::CopyFlowIdices(m_oPrevFlowIdxList, m_oFlowIdxList);
    UpdateLineState();
}

void CFlow::UpdateLineState() {
    const engine::Transform& oRoot = m_stParams.m_oEngine->BlockObjs()->GetTransform();
    const engine::Transform& oLine = m_oLine->GetObject()->GetTransform();
    const engine::Vec3 stPivotPos = m_stParams.m_oEngine->GridInfo().m_stGridPivotPos;

    auto oPosList = CExtension::ExToPositions(m_oFlowIdxList, KDefine::E_OFFSET_CELL, KDefine::E_SIZE_CELL);
    for (engine::Vec3& stPos : oPosList) {
        // Cell positions are in the block root's space and the line wants its own, hence the way
        // through world space.
        stPos = oLine.PointToLocal(oRoot.PointToWorld(stPos)) + stPivotPos;
    }
    m_oLine->SetPoints(oPosList);
}

}  // namespace Pipeloom
