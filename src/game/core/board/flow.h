#pragma once

#include <vector>

#include "framework/core/component.h"
#include "game/core/board/block_kinds.h"
#include "platform/render/line.h"

namespace Pipeloom {

class CEngine;

// One colour's path and the line that shows it. The operations redraw the line; the plain setters do not.
class CFlow : public CComponent {
public:
    struct STParams {
        float m_fWidth = 0;
        EBlockKinds m_eKindsType = EBlockKinds::NONE;
        EBlockKinds m_eBlockKinds = EBlockKinds::NONE;
        engine::Handle<CEngine> m_oEngine;
    };

    using CIdxList = std::vector<engine::Int3>;

    void OnCreate() override;

    virtual void Init(const STParams& a_stParams);
    virtual void Reset();

    // Current: the path as it is drawn now.
    const CIdxList& FlowIdxList() const { return m_oFlowIdxList; }
    void SetFlowIdxList(const CIdxList& a_oIdxList) { m_oFlowIdxList = a_oIdxList; }
    // Committed: what a cut flow grows back to.
    const CIdxList& PrevFlowIdxList() const { return m_oPrevFlowIdxList; }
    void SetPrevFlowIdxList(const CIdxList& a_oIdxList) { m_oPrevFlowIdxList = a_oIdxList; }
    // Backup: what undo returns to.
    const CIdxList& BackupFlowIdxList() const { return m_oBackupFlowIdxList; }
    void SetBackupFlowIdxList(const CIdxList& a_oIdxList) { m_oBackupFlowIdxList = a_oIdxList; }

    // A lone endpoint is no path yet: it holds no cell and counts for no progress.
    bool IsDrawn() const { return m_oFlowIdxList.size() >= 2; }
    bool Contains(engine::Int3 a_stIdx) const;
    // B_IDX_INVALID_3D for an empty path.
    engine::Int3 LastFlowIdx() const;

    // Makes the cell the path's last, by growing or by cutting back. With a reset it is the only one.
    void AddFlowIdx(engine::Int3 a_stIdx, bool a_bIsReset = false);
    // Drops what follows the cell, and with a break the cell too. Nothing for a cell that is not on the path.
    void RemoveFlowIdx(engine::Int3 a_stIdx, bool a_bIsBreak);

    void StoreFlowIdices();
    void BackupFlowIdices();
    void RestoreFlowIdices(bool a_bIsRestoreBackup);

    void UpdateLineState();

private:
    STParams m_stParams;
    engine::Handle<engine::Line> m_oLine;
    CIdxList m_oFlowIdxList;
    CIdxList m_oPrevFlowIdxList;
    CIdxList m_oBackupFlowIdxList;
};

}  // namespace Pipeloom
