/*
 * Launches the game on a windowless host and turns lines of text into calls of the commands that
 * each topic registers. A command gets the driver back as an argument, so it can run frames, send
 * input or run other commands. Logged errors gather in one list, which the commands read and thin
 * out.
 */
#include "drive/driver.h"

#include <cstdio>

#include "app/start.h"
#include "drive/screen_objects.h"
#include "platform/base/contain.h"
#include "platform/base/log.h"
#include "platform/ui/ui_system.h"

namespace drive {
namespace {

// Counted in frames at the host's frame rate, not on the wall clock, so a slow machine does not
// shorten it.
constexpr int kPatienceSeconds = 30;

Commands AllCommands() {
    Commands commands;
    AddInputCommands(commands);
    AddViewCommands(commands);
    AddExpectCommands(commands);
    AddServiceCommands(commands);
    AddBoardCommands(commands);
    return commands;
}

}  // namespace

Driver::Driver(const app::Options& options) : commands_(AllCommands()), host_(options.device) {
    // A second copy of the game on the saves' folder does not start at all.
    app::HoldDataFolder();
    // Added before the launch, so that errors during the start are caught too.
    log_listener_ = engine::LogEvent().Add(
        [this](const std::string& message, const std::string& trace, engine::LogType type) {
            if (type >= engine::LogType::kError) {
                errors_.push_back(message);
                std::fprintf(stderr, "error: %s\n%s", message.c_str(), trace.c_str());
            }
        });
    // As in the window: a start that fails is logged, and the note stands over an empty screen.
    engine::Contain([&] { app::Launch(options.first_scene); });
}

Driver::~Driver() {
    // The listener holds a pointer to this driver, so it must go before the list of errors does.
    engine::LogEvent().Remove(log_listener_);
}

Json Driver::Execute(std::string_view line) {
    try {
        return Do(line);
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Driver::Do(std::string_view line) {
    Words words(line);
    std::string name = words.Word("a command");
    // A single word wins over a pair: "expect" is no command by itself, so "expect text" is tried
    // next. A command named "expect" would hide all of those pairs.
    if (!commands_.contains(name) && !words.IsEmpty()) {
        name += ' ' + words.Word("a command");
    }
    if (!commands_.contains(name)) {
        throw engine::Error("unknown command \"" + name + '"');
    }
    Json answer{{"ok", true}};
    commands_.at(name)(*this, words, answer);
    // Commands take their words as they run, so leftovers show only now, when the command has
    // already had its effect.
    words.ExpectEnd();
    return answer;
}

void Driver::Frame() {
    if (!engine::device::QuitRequested()) {
        frame_ ? frame_() : host_.Frame();
    }
}

void Driver::RunUntil(const std::string& what, const std::function<bool()>& is_done) {
    // The condition is tested before the first frame, so none runs if it holds already. After the
    // app has quit, Frame does nothing but the count goes on, so the wait still ends.
    for (int frames = 0; !is_done(); ++frames) {
        if (frames == kPatienceSeconds * engine::WindowlessHost::kFrameRate) {
            throw engine::Error(what + " did not come within " + std::to_string(kPatienceSeconds) + " s");
        }
        Frame();
    }
}

void Driver::Down(engine::Vec2 point) {
    // Flipped converts from the top-left origin of the driver's points before the input system
    // gets them.
    engine::input::PointerDown(Flipped(point));
    Frame();
}

void Driver::Move(engine::Vec2 point) {
    engine::input::PointerMove(Flipped(point));
    Frame();
}

void Driver::Up(engine::Vec2 point) {
    engine::input::PointerUp(Flipped(point));
    Frame();
}

}  // namespace drive
