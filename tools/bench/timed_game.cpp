/*
 * Runs the driver's commands while each frame passes through a hook that times it, draws it if
 * asked to, and records it. Do empties the record, lets the commands add to it, and returns a
 * copy.
 */
#include "bench/timed_game.h"

#include "bench/measure.h"
#include "platform/audio/mixer.h"
#include "platform/base/redraw.h"
#include "platform/host/screen.h"

namespace bench {

TimedGame::TimedGame(const app::Options& options)
    : window_("Pipeloom", options.device.screen), driver_(options) {
    engine::mixer::Open();
    // Set once the game has been launched. Frame must call the host's frame and not the driver's,
    // which would lead back into this hook.
    driver_.WrapFrames([this] { Frame(); });
}

TimedGame::~TimedGame() {
    engine::mixer::Close();
}

std::vector<FrameTime> TimedGame::Do(const std::vector<std::string>& commands) {
    frames_.clear();
    for (const std::string& command : commands) {
        driver_.Do(command);
    }
    // Runs no frame, so it adds nothing to the record.
    driver_.Do("expect clean");
    return frames_;
}

void TimedGame::Frame() {
    FrameTime& frame = frames_.emplace_back();
    const double start = WallTime();
    frame.own = TimeOf(ThreadTime, [&] {
        driver_.Host().Frame();
        frame.is_drawn = engine::TakeRedrawRequest();
        if (frame.is_drawn) {
            engine::CollectScreen(list_);
        }
    });
    // Without a redraw request the list is left alone, so it still holds what was presented last.
    if (frame.is_drawn) {
        window_.Present(list_);
    }
    frame.whole = WallTime() - start;
}

}  // namespace bench
