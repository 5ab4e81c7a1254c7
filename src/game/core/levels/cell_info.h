#pragma once

#include <memory>
#include <vector>

#include "foundation/records.h"
#include "game/core/board/block_kinds.h"
#include "game/core/records/base_info.h"

// One cell of a level.
class CCellInfo : public CBaseInfo {
public:
    void DescribeSlots(CSlots& a_oSlots) override;
    bool IsIgnoreSaveTime() const override { return true; }

    // The first of the list, or NONE.
    Pipeloom::EBlockKinds FindFlow() const;
    Pipeloom::EBlockKinds FindTarget() const;

    // A clone does not get the dictionaries of the base.
    std::shared_ptr<CCellInfo> Clone() const;
    void SetupCloneInst(CCellInfo& a_oCellInfo) const;

    STIdxInfo m_stIdxInfo;

    // In the order in which the board makes the cell's blocks, and searches them.
    std::vector<Pipeloom::EBlockKinds> m_oBlockKindsList;
};
