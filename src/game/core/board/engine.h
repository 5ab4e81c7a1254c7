// The board. Each cell's background tells which colour holds it. Between touches that ownership is exactly
// the flows' current paths; during a touch it stands still, and so remembers what the drag has cut.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/core/component.h"
#include "game/core/board/block.h"
#include "game/core/board/board_records.h"
#include "game/core/board/flow.h"
#include "game/core/board/focus.h"
#include "platform/scene/object.h"

class CCellInfo;
class CClearInfo;
class CLevelInfo;
class CTouchDispatcher;

namespace engine {
struct PointerEvent;
}

namespace Pipeloom {

// Every operation works in every state: it is the play scene that holds back touches and time outside PLAY.
class CEngine : public CComponent {
public:
    enum class EState : int { NONE = -1, PLAY, PAUSE, FINISH, MAX_VAL };

    struct STParams {
        std::shared_ptr<CLevelInfo> m_oLevelInfo;
        // Null until the level has been cleared.
        std::shared_ptr<CClearInfo> m_oClearInfo;
        // The block root: the board is built under it.
        engine::Handle<engine::Object> m_oBlockObjs;
    };

    using CFlowInfoDict = tsl::ordered_map<EBlockKinds, STFlowInfo>;

    // Builds the board, once. Throws for a malformed level.
    virtual void Init(const STParams& a_stParams);

    void StartPlay();
    void FinishPlay();
    void ContinuePlay(int a_nPlayTime);
    void OnUpdate(float a_fDeltaTime) override;

    void OnTouchBegin(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_oEventData);
    void OnTouchMove(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_oEventData);
    void OnTouchEnd(CTouchDispatcher* a_oSender, const engine::PointerEvent& a_oEventData);

    // Undo, one step deep: back to the board before the last touch that committed. The moves stay counted.
    void Cancel();
    // Empties the board and the move count; the state and the clock stay.
    virtual void Reset();
    // Draws the solution of the first colour that is not joined, and tells whether there was one.
    void ShowHint(const std::function<void(CEngine*, bool)>& a_oCallback = {});

    EState State() const { return m_eState; }
    const STGridInfo& GridInfo() const { return m_stGridInfo; }
    engine::Object* BlockObjs() const { return m_stParams.m_oBlockObjs; }
    // Columns and rows.
    engine::Int3 NumCells() const { return m_stNumCells; }
    // In the order of the colours' first endpoints, row by row.
    const CFlowInfoDict& FlowInfoDict() const { return m_oFlowInfoDict; }
    // The fewest moves that solve the level.
    int BestTimes() const { return static_cast<int>(m_oFlowInfoDict.size()); }

    int MoveTimes() const { return m_nMoveTimes; }
    void SetMoveTimes(int a_nTimes) { m_nMoveTimes = a_nTimes; }
    // The percentage of cells that paths cover. At 100 the level is solved.
    float Progress() const { return m_fProgress; }
    void SetProgress(float a_fProgress) { m_fProgress = a_fProgress; }
    float RemainPlayTime() const { return m_fRemainPlayTime; }
    void SetRemainPlayTime(float a_fTime) { m_fRemainPlayTime = a_fTime; }
    // The colours of this touch and of the one before it; NONE for a touch that selected no flow.
    EBlockKinds CurBlockKinds() const { return m_eCurBlockKinds; }
    void SetCurBlockKinds(EBlockKinds a_eKinds) { m_eCurBlockKinds = a_eKinds; }
    EBlockKinds PrevBlockKinds() const { return m_ePrevBlockKinds; }
    void SetPrevBlockKinds(EBlockKinds a_eKinds) { m_ePrevBlockKinds = a_eKinds; }

    // Null outside the grid, or where the cell has no such block.
    const CBlockDict* TryGetBlocks(engine::Int3 a_stIdx) const;
    CBlock* TryGetBlock(engine::Int3 a_stIdx, EBlockKinds a_eBlockKinds, bool a_bIsKindsType = false) const;
    CBlock* TryGetBGBlock(engine::Int3 a_stIdx) const;
    CBlock* TryGetFlowBlock(engine::Int3 a_stIdx) const;
    CBlock* TryGetTargetBlock(engine::Int3 a_stIdx) const;

    bool IsConnectFlow(const STFlowInfo& a_stFlowInfo) const;
    void UpdateProgressState();
    // Sets the ownership of every cell, or of those listed.
    void UpdateBGBlocksState(EBlockKinds a_eBlockKinds);
    void UpdateBGBlocksState(const std::vector<engine::Int3>& a_oIdxList, EBlockKinds a_eBlockKinds);

private:
    // engine_setup.cpp
    void SetupInit();
    void SetupGridLine(engine::Vec3 a_stStartPos, engine::Vec3 a_stEndPos);
    void SetupLevel();
    void SetupCell(const CCellInfo& a_oCellInfo);
    void SetupFlow(CBlock* a_oTargetBlock);
    void CheckSolutions() const;

    // engine_cells.cpp
    bool IsInGrid(engine::Int3 a_stIdx) const;
    std::size_t GetSlot(engine::Int3 a_stIdx) const;
    std::vector<engine::Int3> GetAllIndices() const;
    engine::Int3 GetIdx(engine::Vec3 a_stPos) const;
    engine::Int3 GetIdx(const CBlock& a_oBlock) const;
    CBlock* TryGetTopBlock(engine::Int3 a_stIdx) const;
    const STFlowInfo* TryGetFlowInfo(const CBlock* a_oBlock) const;
    bool IsPassable(engine::Int3 a_stIdx) const;
    void RebuildOwnership();

    // engine_touch.cpp
    void MoveTouch(engine::Vec3 a_stPos);
    void EndTouch(engine::Vec3 a_stPos);
    void EndOpenTouch();
    void SelectFlow(const STFlowInfo& a_stFlowInfo, CBlock* a_oBlock);
    void DragSelFlow(engine::Int3 a_stIdx);
    void RestoreBreakFlows();
    void BreakCrossedFlows();
    void ReleaseSelFlow(engine::Int3 a_stEndIdx);

    // engine_play.cpp
    bool DrawHint();

    STParams m_stParams;
    STGridInfo m_stGridInfo;
    engine::Int3 m_stNumCells;
    int m_nNumCells = 0;
    // Row by row.
    std::vector<CBlockDict> m_oBlockDicts;
    CFlowInfoDict m_oFlowInfoDict;
    engine::Handle<CFocus> m_oFocus;

    EState m_eState = EState::NONE;
    int m_nMoveTimes = 0;
    float m_fProgress = 0;
    float m_fRemainPlayTime = 0;
    EBlockKinds m_eCurBlockKinds = EBlockKinds::NONE;
    EBlockKinds m_ePrevBlockKinds = EBlockKinds::NONE;

    // Where the finger last was, for as long as it is down.
    std::optional<engine::Vec3> m_stTouchPos;
    engine::Int3 m_stStartIdx;
    // Null unless the touch selected a flow.
    engine::Handle<CBlock> m_oSelBlock;
    STFlowInfo m_stSelFlowInfo;
    // The flows that this touch has cut.
    CFlowInfoDict m_oBreakFlowInfoDict;
};

}  // namespace Pipeloom
