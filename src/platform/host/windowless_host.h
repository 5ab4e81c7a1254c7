// The phone without a window or a sound device, on a virtual clock: time passes only in `Frame`, and every
// run is the same.
#pragma once

#include <memory>
#include <string>

#include "platform/host/device.h"
#include "platform/host/runtime.h"
#include "platform/render/draw_list.h"

namespace engine {

class WindowlessHost {
public:
    static constexpr int kFrameRate = 60;

    explicit WindowlessHost(DeviceSettings settings);
    ~WindowlessHost();

    // In the background only the calendar moves on.
    void Frame();
    void SetPaused(bool paused);

    // The two halves of drawing a frame on the software renderer. Nothing is drawn unless asked.
    void Collect();
    void Paint(bool exact = false);
    // Both, and then the picture as a PNG.
    void Screenshot(const std::string& file);

private:
    struct Target;

    Runtime runtime_;
    DrawList list_;
    std::unique_ptr<Target> target_;
};

}  // namespace engine
