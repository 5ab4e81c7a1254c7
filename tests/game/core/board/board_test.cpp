/*
 * Builds small levels and plays them on a real CEngine. Open() makes the board, At() turns a cell
 * into a pointer event over it, Draw() and Play() feed such events to the engine's touch methods,
 * and Paths() writes the result as text to compare. Open() must come first, since the others go
 * through m_oEngine.
 */
#include "board_test.h"

#include <sstream>

#include <fmt/core.h>

#include "app/component_table.h"
#include "framework/core/scene_manager.h"
#include "framework/data/res_manager.h"
#include "platform/render/camera.h"

namespace Pipeloom {
namespace {

// In the game the splash scene measures the canvas.
struct CReferenceScreen : CSceneRoots {
    // Deriving from CSceneRoots reaches its m_stLayout. At 0.01 a cell of 140 units is 1.4 wide in
    // the world, before the grid's own scale.
    static void Measure() { m_stLayout.m_stCanvasScale = engine::Vec3(0.01f); }
};

}  // namespace

std::shared_ptr<CLevelInfo> MakeRowsLevel(int a_nNumColumns, int a_nNumRows) {
    auto oLevelInfo = std::make_shared<CLevelInfo>();
    for (int nY = 0; nY < a_nNumRows; ++nY) {
        const auto eKinds = static_cast<EBlockKinds>(static_cast<int>(EBlockKinds::NORM_TARGET_A) + nY);
        for (int nX = 0; nX < a_nNumColumns; ++nX) {
            auto oCellInfo = std::make_shared<CCellInfo>();
            oCellInfo->m_stIdxInfo = {nX, nY, 0};
            oCellInfo->m_oBlockKindsList = {Extension::ExTargetToFlow(eKinds)};
            // The endpoint lies on top of the flow block in the first and last column, so a colour
            // needs at least two columns to have a pair.
            if (nX == 0 || nX == a_nNumColumns - 1) {
                oCellInfo->m_oBlockKindsList.push_back(eKinds);
            }
            oLevelInfo->m_oCellInfoDictContainer[nY][nX] = oCellInfo;
            // The whole row, from left to right, is the answer that a hint draws.
            oLevelInfo->m_oTargetIdxInfoDictContainer[eKinds].push_back(oCellInfo->m_stIdxInfo);
        }
    }
    oLevelInfo->OnAfterDeserialize();
    return oLevelInfo;
}

BoardTest::BoardTest() {
    RegisterGameComponents();
    CResManager::Inst().LoadSpriteAtlas("SpriteAtlases/Global/G_SpriteAtlas_02");
    CSceneManager::SetIsInit(true);
    CReferenceScreen::Measure();
}

void BoardTest::Open(std::shared_ptr<CLevelInfo> a_oLevelInfo) {
    if (m_oEngine) {
        engine::Destroy(m_oEngine->GetObject());
        RunFrames();
    }
    // A script may have left the finger down. Without this, the new board's first cell would
    // arrive as a move with no touch before it.
    m_bIsDown = false;
    engine::Object* oRoot = engine::Object::Create("BlockObjs");
    m_oEngine = oRoot->Add<CEngine>();
    m_oEngine->Init({std::move(a_oLevelInfo), nullptr, oRoot});
    oRoot->GetTransform().SetLocalScale(m_oEngine->GridInfo().m_stGridScale * CSceneManager::CanvasScale());
}

engine::PointerEvent BoardTest::At(engine::Vec2 a_stCell) const {
    // Cells are 140 wide with their centre at 70, and rows go down: {2, 3} lies 350 right of the
    // pivot and 490 below it.
    const engine::Vec3 stOffset(70 + 140 * a_stCell.x, -70 - 140 * a_stCell.y, 0);
    const engine::Vec3 stPos = m_oEngine->GridInfo().m_stGridPivotPos + stOffset;
    return {.position = engine::WorldToScreen(m_oEngine->BlockObjs()->GetTransform().PointToWorld(stPos))};
}

void BoardTest::Draw(const std::vector<engine::Int3>& a_oIdxList) {
    // The list must not be empty. Its first cell is sent twice, as the touch and as the first
    // move.
    m_oEngine->OnTouchBegin(nullptr, At(a_oIdxList.front()));
    for (const engine::Int3& stIdx : a_oIdxList) {
        m_oEngine->OnTouchMove(nullptr, At(stIdx));
    }
    m_oEngine->OnTouchEnd(nullptr, At(a_oIdxList.back()));
}

void BoardTest::Play(const std::string& a_oScript) {
    std::istringstream oWords(a_oScript);
    for (std::string oWord; oWords >> oWord;) {
        if (oWord == "undo") {
            m_oEngine->Cancel();
        } else if (oWord == "hint") {
            m_oEngine->ShowHint();
        } else if (oWord == "reset") {
            m_oEngine->Reset();
        } else if (oWord == "finish") {
            m_oEngine->FinishPlay();
        } else if (oWord == "lost") {
            // The engine is not told, so the next cell begins a touch while the last one has not
            // ended.
            m_bIsDown = false;
        } else {
            const engine::PointerEvent stEvent = At({oWord[0] - '0', oWord[1] - '0'});
            m_bIsDown ? m_oEngine->OnTouchMove(nullptr, stEvent) : m_oEngine->OnTouchBegin(nullptr, stEvent);
            // A word such as "22," with the finger up is a touch and a lift on one cell, that is,
            // a tap.
            m_bIsDown = !oWord.ends_with(',');
            if (!m_bIsDown) {
                m_oEngine->OnTouchEnd(nullptr, stEvent);
            }
        }
    }
}

std::string BoardTest::Paths() const {
    std::string oText;
    for (const auto& [eKinds, stFlowInfo] : m_oEngine->FlowInfoDict()) {
        const int nColor = static_cast<int>(eKinds) - static_cast<int>(EBlockKinds::NORM_TARGET_A);
        // Holds the letter until the first cell is written, and a space after that. A colour with
        // no cells never uses it and so adds nothing.
        std::string oLead = fmt::format("{}{:c}:", oText.empty() ? "" : " ", 'A' + nColor);
        for (const engine::Int3& stIdx : stFlowInfo.m_oFlow->FlowIdxList()) {
            oText += fmt::format("{}{}{}", std::exchange(oLead, " "), stIdx.x, stIdx.y);
        }
    }
    return oText;
}

}  // namespace Pipeloom
