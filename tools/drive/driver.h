// The whole game without a window, worked by lines of text. docs/testing.md lists the commands.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "drive/words.h"
#include "platform/base/error.h"
#include "platform/base/event.h"
#include "platform/host/windowless_host.h"

namespace drive {

class Driver;
using Json = nlohmann::ordered_json;

// Adds to the answer what it has to tell, and throws when it fails. A name may be two words: "expect text".
using Command = std::function<void(Driver&, Words&, Json& answer)>;
using Commands = std::map<std::string, Command>;

class Driver {
public:
    // Throws an Error that names the saves' folder when another copy of the game has it.
    explicit Driver(const app::Options& options);
    ~Driver();

    // {"ok":true, ...} or {"ok":false,"error":"..."}.
    Json Execute(std::string_view line);
    // The same, but a failure throws.
    Json Do(std::string_view line);

    engine::WindowlessHost& Host() { return host_; }
    // Does nothing once the app has quit.
    void Frame();
    // Throws, naming `what`, when that takes too long.
    void RunUntil(const std::string& what, const std::function<bool()>& is_done);
    // Called in place of the host's own frame, to measure or draw it.
    void WrapFrames(std::function<void()> frame) { frame_ = std::move(frame); }

    // Each is one event and then one frame. Points are pixels from the top left.
    void Down(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Up(engine::Vec2 point);

    // The errors that were logged and have not been taken out.
    std::vector<std::string>& Errors() { return errors_; }

private:
    Commands commands_;
    std::vector<std::string> errors_;
    engine::ListenerId log_listener_ = 0;
    std::function<void()> frame_;
    engine::WindowlessHost host_;
};

// Each topic's file adds its commands.
void AddInputCommands(Commands& commands);
void AddViewCommands(Commands& commands);
void AddExpectCommands(Commands& commands);
void AddServiceCommands(Commands& commands);
void AddBoardCommands(Commands& commands);

}  // namespace drive
