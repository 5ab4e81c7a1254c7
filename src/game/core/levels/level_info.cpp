/*
 * Stores a level, measures its grid, finds cells by position and makes clones. The grid's size is
 * not stored but worked out by OnAfterDeserialize, which therefore has to run again whenever rows
 * or cells are added or removed.
 */
#include "game/core/levels/level_info.h"

#include <fmt/core.h>

#include "foundation/serialization/slots.h"

void CLevelInfo::DescribeSlots(CSlots& a_oSlots) {
    CBaseInfo::DescribeSlots(a_oSlots);
    a_oSlots(3, m_stIDInfo);
    a_oSlots.NotNil(161, m_oCellInfoDictContainer);
    a_oSlots(162, m_oTargetIdxInfoDictContainer);
}

void CLevelInfo::OnAfterDeserialize() {
    m_stNumCells = {0, m_oCellInfoDictContainer.size(), 0};
    // Rows must be numbered from 0 without a gap. Rows 0, 1 and 3 make a count of 3, so the search
    // for row 2 fails and throws.
    for (int nY = 0; nY < m_stNumCells.y; ++nY) {
        const auto oRow = m_oCellInfoDictContainer.find(nY);
        if (oRow == m_oCellInfoDictContainer.end()) {
            throw engine::Error(fmt::format("row {} is missing", nY));
        }
        // The widest row sets the number of columns: rows of 4 and 6 cells give 6.
        m_stNumCells.x = std::max(m_stNumCells.x, static_cast<int>(oRow->second.size()));
    }
}

std::shared_ptr<CCellInfo> CLevelInfo::TryGetCellInfo(engine::Int3 a_stIdx) const {
    const auto oRow = m_oCellInfoDictContainer.find(a_stIdx.y);
    return oRow == m_oCellInfoDictContainer.end()
               ? nullptr
               : CAccessExtension::ExGetVal(oRow->second, a_stIdx.x, nullptr);
}

std::shared_ptr<CLevelInfo> CLevelInfo::Clone() const {
    auto oLevelInfo = std::make_shared<CLevelInfo>();
    SetupCloneInst(*oLevelInfo);
    // SetupCloneInst does not copy the grid's size, so it is measured here. Whoever calls
    // SetupCloneInst directly has to do the same.
    oLevelInfo->OnAfterDeserialize();
    return oLevelInfo;
}

void CLevelInfo::SetupCloneInst(CLevelInfo& a_oLevelInfo) const {
    a_oLevelInfo.m_stIDInfo = m_stIDInfo;
    a_oLevelInfo.m_oTargetIdxInfoDictContainer = m_oTargetIdxInfoDictContainer;
    // Expects a target without cells, as rows that it already holds are not cleared.
    for (const auto& [nY, oRow] : m_oCellInfoDictContainer) {
        auto& oCloneRow = a_oLevelInfo.m_oCellInfoDictContainer[nY];
        for (const auto& [nX, oCellInfo] : oRow) {
            // An empty cell keeps its entry as null, so that the clone's rows stay as wide.
            oCloneRow[nX] = oCellInfo ? oCellInfo->Clone() : nullptr;
        }
    }
}
