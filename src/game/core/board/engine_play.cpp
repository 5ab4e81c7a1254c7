/*
 * Runs the play state, the clock and the progress, and changes the board by undo, reset and hint.
 * Those three first end an open touch, then change the flows, derive the ownership from the new
 * paths and compute the progress last.
 */
#include <algorithm>

#include "foundation/callbacks.h"
#include "framework/core/scene_manager.h"
#include "game/core/board/engine.h"
#include "game/core/levels/level_info.h"

namespace Pipeloom {

void CEngine::StartPlay() {
    m_eState = EState::PLAY;
}

void CEngine::FinishPlay() {
    // The open drag is released where the finger last was, so it can still commit and count as a
    // move.
    EndOpenTouch();
    m_eState = EState::FINISH;
}

void CEngine::ContinuePlay(int a_nPlayTime) {
    m_eState = EState::PLAY;
    m_fRemainPlayTime = static_cast<float>(a_nPlayTime);
}

void CEngine::OnUpdate(float a_fDeltaTime) {
    CComponent::OnUpdate(a_fDeltaTime);
    if (CSceneManager::IsAppRunning()) {
        m_fRemainPlayTime = std::max(0.0f, m_fRemainPlayTime - a_fDeltaTime);
    }
}

void CEngine::UpdateProgressState() {
    std::size_t nNumCovered = 0;
    for (const auto& [eKinds, stFlowInfo] : m_oFlowInfoDict) {
        nNumCovered += stFlowInfo.m_oFlow->IsDrawn() ? stFlowInfo.m_oFlow->FlowIdxList().size() : 0;
    }
    // Paths of 5 and 10 cells on a board of 25 give 60. Dividing first makes full coverage exactly
    // 100, and a level without cells stays at 0 instead of dividing by zero.
    m_fProgress =
        m_nNumCells == 0 ? 0 : static_cast<float>(nNumCovered) / static_cast<float>(m_nNumCells) * 100;
}

void CEngine::Cancel() {
    EndOpenTouch();
    for (const auto& [eKinds, stFlowInfo] : m_oFlowInfoDict) {
        stFlowInfo.m_oFlow->RestoreFlowIdices(true);
    }
    // m_ePrevBlockKinds is kept, so drawing the last touch's colour again after an undo adds no
    // move.
    m_eCurBlockKinds = EBlockKinds::NONE;
    RebuildOwnership();
    UpdateProgressState();
}

void CEngine::Reset() {
    EndOpenTouch();
    for (const auto& [eKinds, stFlowInfo] : m_oFlowInfoDict) {
        stFlowInfo.m_oFlow->Reset();
    }
    m_eCurBlockKinds = m_ePrevBlockKinds = EBlockKinds::NONE;
    m_nMoveTimes = 0;
    RebuildOwnership();
    UpdateProgressState();
}

void CEngine::ShowHint(const std::function<void(CEngine*, bool)>& a_oCallback) {
    EndOpenTouch();
    const bool bIsFound = DrawHint();
    // Comes before the callback, which can then read the new progress.
    UpdateProgressState();
    CFunc::Dispatch(a_oCallback, this, bIsFound);
}

// A colour for which the level has no solution is passed over, so that the player never pays for nothing.
bool CEngine::DrawHint() {
    const auto& oSolutions = m_stParams.m_oLevelInfo->m_oTargetIdxInfoDictContainer;
    const auto oHinted =
        std::find_if(m_oFlowInfoDict.begin(), m_oFlowInfoDict.end(), [&](const auto& a_oEntry) {
            return !IsConnectFlow(a_oEntry.second) && oSolutions.contains(a_oEntry.first);
        });
    if (oHinted == m_oFlowInfoDict.end()) {
        return false;
    }
    oHinted->second.m_oFlow->SetFlowIdxList({});
    for (const STIdxInfo& stIdxInfo : oSolutions.at(oHinted->first)) {
        const engine::Int3 stIdx(stIdxInfo.m_nX, stIdxInfo.m_nY, 0);
        for (const auto& [eKinds, stFlowInfo] : m_oFlowInfoDict) {
            // Runs over all flows, the hinted one too, before the cell is added. Another path A B
            // C D that loses C keeps only A B.
            stFlowInfo.m_oFlow->RemoveFlowIdx(stIdx, true);
        }
        oHinted->second.m_oFlow->AddFlowIdx(stIdx);
    }
    for (const auto& [eKinds, stFlowInfo] : m_oFlowInfoDict) {
        // Any flow may have been cut, so all are stored. No backup is made: Cancel still goes back
        // to the board before the last committed touch, and takes this hint off with it.
        stFlowInfo.m_oFlow->StoreFlowIdices();
    }
    RebuildOwnership();
    return true;
}

}  // namespace Pipeloom
