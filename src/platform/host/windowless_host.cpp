/*
 * Runs the shared runtime in fixed steps of a sixtieth of a second and draws into memory.
 * `Collect` fills the list and `Paint` draws whatever was collected last, so a picture of the
 * present needs both, in that order, as `Screenshot` does.
 */
#include "platform/host/windowless_host.h"

#include <SDL_image.h>

#include "platform/base/clock.h"
#include "platform/host/screen.h"
#include "platform/render/painter.h"
#include "platform/ui/ui_system.h"

namespace engine {

// The renderer draws into the surface and the painter through the renderer, so the order of the
// members matters: they are destroyed from the last to the first.
struct WindowlessHost::Target {
    explicit Target(Int2 size)
        : surface(
              Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888), "screen")),
          renderer(Own(SDL_CreateSoftwareRenderer(surface.get()), "software renderer")),
          painter(renderer.get()) {}

    Owned<SDL_Surface> surface;
    Owned<SDL_Renderer> renderer;
    Painter painter;
};

WindowlessHost::WindowlessHost(DeviceSettings settings) {
    using namespace std::chrono;
    device::Configure(std::move(settings));
    // A fixed start, so that code which reads the date finds the same one in every run.
    clock::MakeVirtual(sys_days(2025y / June / 15) + 12h);
}

// Defined here because `unique_ptr` can delete a `Target` only where the type is complete.
WindowlessHost::~WindowlessHost() = default;

void WindowlessHost::Frame() {
    constexpr double kSeconds = 1.0 / kFrameRate;
    runtime_.IsPaused() ? clock::Skip(kSeconds) : runtime_.Frame(kSeconds);
}

void WindowlessHost::SetPaused(bool paused) {
    if (paused) {
        // The pointer is cancelled before the components hear of the pause, and no frame
        // dispatches input until it ends.
        input::CancelPointer();
    }
    runtime_.SetPaused(paused);
}

void WindowlessHost::Collect() {
    CollectScreen(list_);
}

void WindowlessHost::Paint(bool exact) {
    const Int2 size = device::ScreenSize();
    // Made at the first paint, so a run that draws nothing holds no picture.
    if (!target_) {
        target_ = std::make_unique<Target>(size);
    }
    target_->painter.Paint(list_, {0, 0, size.x, size.y}, exact);
}

void WindowlessHost::Screenshot(const std::string& file) {
    Collect();
    Paint(true);
    if (IMG_SavePNG(target_->surface.get(), file.c_str()) != 0) {
        throw Error(file + ": " + IMG_GetError());
    }
}

}  // namespace engine
