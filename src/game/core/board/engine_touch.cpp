/*
 * Turns touches into paths. The start selects the flow under the finger, each move recomputes the
 * selected path and what it cuts, and the end makes a last move and then commits. m_stTouchPos is
 * set while a touch is open, m_oSelBlock only if that touch selected a flow. Apart from the
 * selected flow's cells, which are freed at the start, the backgrounds keep their owners until
 * ReleaseSelFlow rebuilds them, and the cutting and restoring of other flows rely on that.
 */
#include <utility>

#include "foundation/scene/spaces.h"
#include "framework/data/snd_manager.h"
#include "game/core/board/board_define.h"
#include "game/core/board/board_look.h"
#include "game/core/board/board_paths.h"
#include "game/core/board/engine.h"
#include "game/core/records/define/resources.h"

namespace Pipeloom {

void CEngine::OnTouchBegin(CTouchDispatcher*, const engine::PointerEvent& a_oEventData) {
    EndOpenTouch();
    const engine::Vec3 stPos = CAccessExtension::ExGetLocalPos(a_oEventData, BlockObjs());
    // Set before the early return, so that a touch beside the board also counts as open and is
    // ended properly.
    m_stTouchPos = stPos;

    CBlock* oBlock = TryGetTopBlock(GetIdx(stPos));
    if (!oBlock || !m_stGridInfo.m_stGridBounds.Contains(stPos)) {
        return;
    }
    if (const STFlowInfo* oFlowInfo = TryGetFlowInfo(oBlock)) {
        SelectFlow(*oFlowInfo, oBlock);
    }
    // Reads the colour that SelectFlow has just set; without a selected flow it is NONE.
    m_oFocus->SetColor(Access::GetFocusColor(m_eCurBlockKinds));
    m_oFocus->StartScaleAni(KDefine::E_SCALE_FOCUS_ON);
    m_stStartIdx = GetIdx(stPos);
    MoveTouch(stPos);
}

void CEngine::OnTouchMove(CTouchDispatcher*, const engine::PointerEvent& a_oEventData) {
    MoveTouch(CAccessExtension::ExGetLocalPos(a_oEventData, BlockObjs()));
}

void CEngine::OnTouchEnd(CTouchDispatcher*, const engine::PointerEvent& a_oEventData) {
    EndTouch(CAccessExtension::ExGetLocalPos(a_oEventData, BlockObjs()));
}

void CEngine::MoveTouch(engine::Vec3 a_stPos) {
    m_stTouchPos = a_stPos;
    m_oFocus->GetObject()->GetTransform().SetLocalPosition(a_stPos);
    if (m_oSelBlock) {
        // The cuts are undone and made afresh on every move, in this order, so a path that the
        // drag no longer crosses comes back whole.
        RestoreBreakFlows();
        if (m_stGridInfo.m_stGridBounds.Contains(a_stPos)) {
            DragSelFlow(GetIdx(a_stPos));
        }
        BreakCrossedFlows();
    }
    UpdateProgressState();
}

void CEngine::EndTouch(engine::Vec3 a_stPos) {
    MoveTouch(a_stPos);
    if (m_oSelBlock) {
        ReleaseSelFlow(GetIdx(a_stPos));
    }
    m_stTouchPos.reset();
    m_oSelBlock = nullptr;
    // Must follow ReleaseSelFlow, which compares the two. A touch without a flow leaves NONE here:
    // red twice in a row is one move, but red, a free cell and red again are two.
    m_ePrevBlockKinds = std::exchange(m_eCurBlockKinds, EBlockKinds::NONE);
    m_oBreakFlowInfoDict.clear();
    m_oFocus->StartScaleAni(KDefine::E_SCALE_FOCUS_OFF);
}

// The cells of an unfinished drag belong to nobody, so nothing else may happen to the board until it has
// ended.
void CEngine::EndOpenTouch() {
    if (m_stTouchPos) {
        EndTouch(*m_stTouchPos);
    }
}

void CEngine::SelectFlow(const STFlowInfo& a_stFlowInfo, CBlock* a_oBlock) {
    m_oSelBlock = a_oBlock;
    m_stSelFlowInfo = a_stFlowInfo;
    m_eCurBlockKinds = a_stFlowInfo.m_eBlockKinds;

    const bool bIsTarget = Access::IsTarget(a_oBlock->BlockKinds());
    // Has to precede the change of the path: cells that drop out of it would no longer be listed
    // and would keep their owner.
    UpdateBGBlocksState(a_stFlowInfo.m_oFlow->FlowIdxList(), EBlockKinds::BG_EMPTY);
    // An endpoint starts the path anew from itself. A background cuts it back to the touched cell:
    // A B C D touched at B becomes A B.
    a_stFlowInfo.m_oFlow->AddFlowIdx(GetIdx(*a_oBlock), bIsTarget);

    for (CBlock* oTargetBlock : a_stFlowInfo.m_oTargetBlockList) {
        if (bIsTarget && oTargetBlock != a_oBlock) {
            oTargetBlock->StartTargetFocusAni();
        }
    }
}

// A fast finger skips cells; the path takes the shortest way after it, and stops once it is joined.
void CEngine::DragSelFlow(engine::Int3 a_stIdx) {
    CFlow& oFlow = *m_stSelFlowInfo.m_oFlow;
    if (oFlow.Contains(a_stIdx)) {
        oFlow.RemoveFlowIdx(a_stIdx, false);
        return;
    }
    const auto oIsPassable = [this](engine::Int3 a_stNextIdx) { return IsPassable(a_stNextIdx); };
    // The way found begins with the path's last cell, and adding that again changes nothing. If it
    // leads back over the path, AddFlowIdx cuts the loop off: A B C followed by the way C B X ends
    // as A B X.
    for (const engine::Int3& stIdx : Func::FindPath(oFlow.LastFlowIdx(), a_stIdx, oIsPassable)) {
        if (!IsConnectFlow(m_stSelFlowInfo)) {
            oFlow.AddFlowIdx(stIdx);
        }
    }
}

void CEngine::RestoreBreakFlows() {
    for (const auto& [eKinds, stFlowInfo] : m_oBreakFlowInfoDict) {
        CFlow& oFlow = *stFlowInfo.m_oFlow;
        oFlow.RestoreFlowIdices(false);

        // A touch that did not commit may have taken cells from it since.
        for (const engine::Int3& stIdx : oFlow.PrevFlowIdxList()) {
            const CBlock* oBlock = TryGetBGBlock(stIdx);
            if (oBlock && Extension::ExFlowToTarget(oBlock->BlockKinds()) != eKinds) {
                oFlow.RemoveFlowIdx(stIdx, true);
                // The first lost cell takes the rest of the path with it, so there is nothing
                // further to look for.
                break;
            }
        }
    }
}

void CEngine::BreakCrossedFlows() {
    for (const engine::Int3& stIdx : m_stSelFlowInfo.m_oFlow->FlowIdxList()) {
        // The background still names the holder from before the drag. The selected colour is
        // skipped below, so the list being walked is not changed inside the loop.
        const STFlowInfo* oHolder = TryGetFlowInfo(TryGetTopBlock(stIdx));
        if (!oHolder || oHolder->m_eBlockKinds == m_stSelFlowInfo.m_eBlockKinds) {
            continue;
        }
        oHolder->m_oFlow->RemoveFlowIdx(stIdx, true);
        // Entries stay until the touch ends, so the sound plays once per colour and touch, however
        // often the drag crosses it.
        if (m_oBreakFlowInfoDict.try_emplace(oHolder->m_eBlockKinds, *oHolder).second) {
            CSndManager::Inst().PlayFXSnd(::KDefine::G_SND_P_FLOW_BREAK);
        }
    }
}

void CEngine::ReleaseSelFlow(engine::Int3 a_stEndIdx) {
    const CFlow& oFlow = *m_stSelFlowInfo.m_oFlow;
    if (IsConnectFlow(m_stSelFlowInfo)) {
        CSndManager::Inst().PlayFXSnd(::KDefine::G_SND_P_FLOW_CONNECT);
    }
    if (a_stEndIdx != m_stStartIdx && oFlow.IsDrawn()) {
        // All flows at once: paths committed at different times could overlap when undo brings them back.
        for (const auto& [eKinds, stFlowInfo] : m_oFlowInfoDict) {
            // The backup must come first: it saves the paths from before this touch, which the
            // next line overwrites.
            stFlowInfo.m_oFlow->BackupFlowIdices();
            stFlowInfo.m_oFlow->StoreFlowIdices();
        }
    }
    if (m_eCurBlockKinds != m_ePrevBlockKinds) {
        ++m_nMoveTimes;
    }
    RebuildOwnership();

    for (std::size_t i = 0; oFlow.IsDrawn() && i < oFlow.FlowIdxList().size(); ++i) {
        if (CBlock* oBlock = TryGetBGBlock(oFlow.FlowIdxList()[i])) {
            // Cell i waits i times the delay, so the flash runs along the path. It starts after
            // RebuildOwnership, which initialises the cells that changed hands.
            oBlock->StartFlowAni(KDefine::E_DELAY_FLOW_ANI * static_cast<float>(i));
        }
    }
}

}  // namespace Pipeloom
