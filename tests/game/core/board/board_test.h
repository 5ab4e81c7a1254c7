// A board without a play scene around it, and a finger to draw on it.
#pragma once

#include <string>

#include "game/core/board/engine.h"
#include "game/core/levels/level_info.h"
#include "platform/ui/pointer.h"
#include "support/engine_test.h"

namespace Pipeloom {

// Colour A runs along the top row, B along the next, and so on.
std::shared_ptr<CLevelInfo> MakeRowsLevel(int a_nNumColumns, int a_nNumRows);

class BoardTest : public test::EngineTest {
protected:
    BoardTest();

    // Replaces the board.
    void Open(std::shared_ptr<CLevelInfo> a_oLevelInfo);

    // The centre of a cell; fractions and cells outside the grid are fine.
    engine::PointerEvent At(engine::Vec2 a_stCell) const;
    void Draw(const std::vector<engine::Int3>& a_oIdxList);

    // Words: "23" puts the finger on column 2, row 3, or moves it there, and a "," after it lifts the finger.
    // "lost" forgets that it is down. "undo", "hint", "reset" and "finish" do that to the board.
    void Play(const std::string& a_oScript);

    // "A:00 10 B:01", leaving out the empty ones.
    std::string Paths() const;

    engine::Handle<CEngine> m_oEngine;

private:
    bool m_bIsDown = false;
};

}  // namespace Pipeloom
