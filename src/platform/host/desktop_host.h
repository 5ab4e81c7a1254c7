// The phone as a window on the desktop, on the real clock.
#pragma once

#include <functional>
#include <string>

#include "platform/host/device.h"

namespace engine {

struct WindowSettings {
    std::string title;
    std::string icon_path;
    // While it is not, closing the note of an exception quits: there would be a dead screen behind it.
    std::function<bool()> is_playable;
};

// How a run ended: the player quit, or closed the note of an exception that left nothing to play.
enum class Ending { kQuit, kCannotGoOn };

// Opens the window and calls `start`, then runs until the window is closed or the app quits. Throws when
// there is no display.
Ending RunOnDesktop(DeviceSettings device, const WindowSettings& window, const std::function<void()>& start);

}  // namespace engine
