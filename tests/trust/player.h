// Someone who plays without a plan. All that it does is the driver's commands, so a run can be replayed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "trust/soak.h"

namespace trust {

// The methods throw when the game is stuck. What the game logs is left in the driver.
class Player {
public:
    // Each command is written to `script` before it runs, and remarks are written as comments.
    Player(drive::Driver& driver, Dice& dice, std::ostream& script)
        : driver_(driver), dice_(dice), script_(script) {}

    // One move: mostly a button or the board, sometimes a stray touch, a pause, or trouble for a service.
    void Act();

    // With the services well again, buttons and the back key must lead to the bare title, or out of the app.
    void FindWayOut();

    void Do(const std::string& command);
    // Each counted from 0. A level that does not open must leave the title as it was.
    void Open(int chapter, int stage, int level);

    // Why each level that it asked for did not open.
    const std::vector<std::string>& LevelsNotOpened() const { return levels_not_opened_; }

private:
    void Remark(const std::string& text);
    void Wait(double seconds);
    void Touch(const char* event, engine::Vec2 point);
    engine::Vec2 AnyPoint();

    bool PressButton();
    void JumpToLevel();
    bool PlayBoard();
    void Draw(const std::vector<engine::Vec2>& points);
    void Swipe();
    void Interrupt();
    void TroubleService();
    void CheckTimeRuns();

    drive::Driver& driver_;
    Dice& dice_;
    std::ostream& script_;
    // By what each button is, how often it was pressed.
    std::map<std::string, int> presses_;
    std::vector<std::string> levels_not_opened_;
};

}  // namespace trust
