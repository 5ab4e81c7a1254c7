/*
 * Builds the board from a level: first the grid's measures, the focus and the grid lines, then the
 * blocks of each cell, then one flow for each endpoint colour, and finally a check of the
 * solutions. Each stage leans on the one before: cells need the slots and the pivot, and flows
 * need all endpoints in place. A malformed cell or solution ends the build with an error that
 * names the level's file and the cell.
 */
#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "foundation/scene/rendering.h"
#include "foundation/values/grid.h"
#include "framework/core/scene_manager.h"
#include "game/core/board/board_define.h"
#include "game/core/board/board_factory.h"
#include "game/core/board/board_look.h"
#include "game/core/board/engine.h"
#include "game/core/levels/level_info.h"
#include "game/core/levels/level_info_table.h"
#include "platform/base/error.h"

namespace Pipeloom {
namespace {

float ToCanvasUnits(float a_fWorldWidth) {
    // Takes the canvas scale out of a width: 0.1 in the world at a scale of 0.02 becomes 5.
    return a_fWorldWidth / CSceneManager::CanvasScale().x;
}

// The fault lies in the level's file, which the error names.
[[noreturn]] void Refuse(const CLevelInfo& a_oLevelInfo, engine::Int3 a_stIdx, std::string_view a_oFault) {
    throw engine::Error(fmt::format("{}: cell ({}, {}) {}",
                                    CLevelInfoTable::GetLevelInfoPath(a_oLevelInfo.LevelID()), a_stIdx.x,
                                    a_stIdx.y, a_oFault));
}

}  // namespace

void CEngine::Init(const STParams& a_stParams) {
    // Must come first, since both steps below read the level and the block root from m_stParams.
    m_stParams = a_stParams;
    SetupInit();
    SetupLevel();
}

void CEngine::SetupInit() {
    const CLevelInfo& oLevelInfo = *m_stParams.m_oLevelInfo;
    m_stNumCells = oLevelInfo.NumCells();
    // Every slot starts as an empty dictionary. A place that a short row leaves out keeps it, and
    // having no background it cannot be entered by a path.
    m_oBlockDicts.resize(static_cast<std::size_t>(m_stNumCells.x) * m_stNumCells.y);
    m_stGridInfo = Factory::MakeGridInfo(oLevelInfo);
    m_fRemainPlayTime = static_cast<float>(oLevelInfo.LimitTime());

    m_oFocus = Factory::CreateFocus(BlockObjs());
    m_oFocus->Init({this});
    m_oFocus->SetSortingOrder(KDefine::E_SORTING_OI_TOUCH_FOCUS);

    const auto oCorner = [&](int a_nX, int a_nY) {
        return CExtension::ExToPos(engine::Int3(a_nX, a_nY, 0), m_stGridInfo.m_stGridPivotPos,
                                   KDefine::E_SIZE_CELL);
    };
    // The bound is inclusive because n columns have n + 1 edges: a grid of 5 by 5 gets 6 lines
    // each way. The last index lies outside the grid and serves only as a position.
    for (int nX = 0; nX <= m_stNumCells.x; ++nX) {
        SetupGridLine(oCorner(nX, 0), oCorner(nX, m_stNumCells.y));
    }
    for (int nY = 0; nY <= m_stNumCells.y; ++nY) {
        SetupGridLine(oCorner(0, nY), oCorner(m_stNumCells.x, nY));
    }
}

void CEngine::SetupGridLine(engine::Vec3 a_stStartPos, engine::Vec3 a_stEndPos) {
    engine::Line* oLine = Factory::CreateLine(BlockObjs());
    oLine->SetWidth(ToCanvasUnits(Access::GridLineWidth()));
    oLine->SetGradient(CFactory::MakeGradient(KDefine::E_COLOR_GRID_LINE));
    oLine->SetPoints({a_stStartPos, a_stEndPos});
    CExtension::ExSetSortingOrder(oLine, KDefine::E_SORTING_OI_GRID_LINE);
}

void CEngine::SetupLevel() {
    const CLevelInfo& oLevelInfo = *m_stParams.m_oLevelInfo;
    for (int nY = 0; nY < m_stNumCells.y; ++nY) {
        // Each row is walked by its own number of records, so rows may differ in length but not
        // have gaps: a row with columns 0, 1 and 3 has three records, and column 2 is refused as
        // missing.
        for (int nX = 0; nX < std::ssize(oLevelInfo.m_oCellInfoDictContainer.at(nY)); ++nX) {
            const auto oCellInfo = oLevelInfo.GetCellInfo({nX, nY, 0});
            if (!oCellInfo) {
                Refuse(oLevelInfo, {nX, nY, 0}, "is missing");
            }
            // Two records for one place would leave the blocks of the first on the board, in no cell.
            const STIdxInfo& stIdxInfo = oCellInfo->m_stIdxInfo;
            if (stIdxInfo.m_nX != nX || stIdxInfo.m_nY != nY) {
                Refuse(oLevelInfo, {nX, nY, 0},
                       fmt::format("holds the index ({}, {})", stIdxInfo.m_nX, stIdxInfo.m_nY));
            }
            SetupCell(*oCellInfo);
        }
    }
    // Needs a pass of its own after all cells are stored. Its order becomes that of
    // m_oFlowInfoDict, and so decides which colour DrawHint tries first.
    for (const engine::Int3& stIdx : GetAllIndices()) {
        if (CBlock* oTargetBlock = TryGetTargetBlock(stIdx)) {
            SetupFlow(oTargetBlock);
        }
    }
    CheckSolutions();
}

void CEngine::SetupCell(const CCellInfo& a_oCellInfo) {
    const engine::Int3 stIdx(a_oCellInfo.m_stIdxInfo.m_nX, a_oCellInfo.m_stIdxInfo.m_nY, 0);
    const engine::Vec3 stPos = m_stGridInfo.m_stGridPivotPos +
                               CExtension::ExToPos(stIdx, KDefine::E_OFFSET_CELL, KDefine::E_SIZE_CELL);

    CBlockDict oBlockDict;
    for (const EBlockKinds eListedKinds : a_oCellInfo.m_oBlockKindsList) {
        // The dictionary holds one block per kind. A second block of the same kind would be
        // created on the board but not be taken into the dictionary.
        if (std::ranges::count(a_oCellInfo.m_oBlockKindsList, eListedKinds) > 1) {
            Refuse(*m_stParams.m_oLevelInfo, stIdx, "lists one kind twice");
        }
        if (!Access::IsBlock(eListedKinds)) {
            Refuse(*m_stParams.m_oLevelInfo, stIdx,
                   fmt::format("holds {}, which is no kind of block", static_cast<int>(eListedKinds)));
        }
        // A level's coloured backgrounds are its solution, which the player must not see.
        const bool bIsSolution = Extension::ExKindsToKindsType(eListedKinds) == EBlockKinds::BG_FLOW;
        const EBlockKinds eKinds = bIsSolution ? EBlockKinds::BG_EMPTY : eListedKinds;

        CBlock* oBlock = Factory::CreateBlock(BlockObjs());
        oBlock->Init({Extension::ExKindsToKindsType(eKinds), eKinds, this});
        oBlock->GetObject()->GetTransform().SetLocalPosition(stPos);
        // The key is the kind that the level lists, even where the block itself starts as a free
        // background. Later changes of owner alter the block's kind and leave the key as it is.
        oBlockDict.emplace_back(eListedKinds, oBlock);
    }
    // Counts the cells that have a record, not columns times rows, so that short rows can still
    // reach full progress.
    ++m_nNumCells;
    m_oBlockDicts.at(GetSlot(stIdx)) = std::move(oBlockDict);
}

void CEngine::SetupFlow(CBlock* a_oTargetBlock) {
    const EBlockKinds eKinds = a_oTargetBlock->BlockKinds();
    // Adds an empty entry for a new colour. Its null flow marks the first endpoint, which creates
    // the flow; further endpoints of that colour are only appended to the list.
    STFlowInfo& stFlowInfo = m_oFlowInfoDict[eKinds];
    if (!stFlowInfo.m_oFlow) {
        stFlowInfo = {eKinds, Factory::CreateFlow(BlockObjs())};
        stFlowInfo.m_oFlow->Init(
            {ToCanvasUnits(Access::LineWidth()), a_oTargetBlock->KindsType(), eKinds, this});
    }
    stFlowInfo.m_oTargetBlockList.push_back(a_oTargetBlock);
}

void CEngine::CheckSolutions() const {
    for (const auto& [eKinds, oIdxInfoList] : m_stParams.m_oLevelInfo->m_oTargetIdxInfoDictContainer) {
        for (const engine::Int3& stIdx : CExtension::ExToIndices(oIdxInfoList)) {
            // DrawHint puts these cells into a path unchecked, and RebuildOwnership turns them
            // into slots. With 5 columns, (-1, 2) would become slot 9, which is cell (4, 1).
            if (!IsInGrid(stIdx)) {
                Refuse(*m_stParams.m_oLevelInfo, stIdx, "of a solution lies outside the grid");
            }
            // An index inside the grid may still fall on a place that a short row leaves out.
            if (!m_stParams.m_oLevelInfo->TryGetCellInfo(stIdx)) {
                Refuse(*m_stParams.m_oLevelInfo, stIdx, "of a solution is missing");
            }
        }
    }
}

}  // namespace Pipeloom
