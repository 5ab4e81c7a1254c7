// The driver's game with a real window and mixer: its frames are drawn as the desktop host draws them, one
// straight after the other.
#pragma once

#include <vector>

#include "drive/driver.h"
#include "platform/host/window.h"

namespace bench {

struct FrameTime {
    // Processor time for input, update, layout and the draw list.
    double own = 0;
    // Wall time for that, painting and presenting.
    double whole = 0;
    bool is_drawn = false;
};

class TimedGame {
public:
    explicit TimedGame(const app::Options& options);
    ~TimedGame();

    drive::Driver& Driver() { return driver_; }
    // Runs the driver's commands, and tells of their frames. Throws when one fails or an error is logged.
    std::vector<FrameTime> Do(const std::vector<std::string>& commands);
    // What the window shows.
    engine::DrawList& Shown() { return list_; }

private:
    void Frame();

    engine::Window window_;
    engine::DrawList list_;
    drive::Driver driver_;
    std::vector<FrameTime> frames_;
};

}  // namespace bench
