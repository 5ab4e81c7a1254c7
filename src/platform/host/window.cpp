/*
 * Opens an SDL window, fits the phone's screen into it and paints draw lists there. Three kinds of
 * coordinates meet here: the window's, the renderer's pixels, and the phone's pixels, which count
 * upwards from the bottom. `ScreenArea` links them and is worked out anew at each use, so a
 * resized window needs no stored layout to be updated.
 */
#include "platform/host/window.h"

#include <algorithm>

#include <unistd.h>

#include "platform/render/rasterise.h"

namespace engine {
namespace {

// Of the display, which leaves room for a title bar and panels.
constexpr float kLargestShare = 0.9f;
constexpr int kIconSize = 128;
constexpr int kUsualRefreshRate = 60;

// The largest scale at which all of `size` fits into `room`. For 720 by 1280 in 1920 by 1080 it is
// the smaller of 2.67 and 0.84, so the height decides.
float FitScale(Vec2 size, Vec2 room) {
    return std::min(room.x / size.x, room.y / size.y);
}

Owned<SDL_Window> OpenWindow(const std::string& title, Vec2 screen) {
    // Starts out as the phone's screen, so that a failed query still leaves a usable size.
    SDL_Rect display{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    SDL_GetDisplayUsableBounds(0, &display);
    // The cap of 1 keeps a large display from enlarging the window. With 1920 by 1080 usable, 972
    // of the height may be taken: the scale is about 0.76 and the window about 547 by 972.
    const Int2 size = screen * std::min(FitScale(screen, Vec2(display.w, display.h) * kLargestShare), 1.0f);
    auto window = Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                      "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), size.x / 4, size.y / 4);
    return window;
}

// Without a graphics device, OpenGL is emulated, which is slower and far larger than SDL's own software
// renderer.
Owned<SDL_Renderer> OpenRenderer(SDL_Window* window) {
    const bool has_gpu =
        access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0 || access("/dev/dxg", F_OK) == 0;
    if (!has_gpu) {
        // SDL reads the driver hint when it creates the renderer, so it has to be set before that.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return Own(SDL_CreateRenderer(window, -1, 0), "cannot draw in the window");
}

}  // namespace

Window::Video::Video() {
    // One pointer stream: SDL turns the first finger into the mouse, and the others into nothing.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL falls back on drivers that show nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Error(std::string("there is no display to open a window on (") + SDL_GetError() + ")");
    }
}

// Members are built in the order of their declaration, whatever is listed here: `video_` first,
// then the window, the renderer on it, and the painter on that. They go in reverse, so SDL shuts
// down last.
Window::Window(const std::string& title, Int2 screen)
    : screen_(screen),
      window_(OpenWindow(title, screen)),
      renderer_(OpenRenderer(window_.get())),
      painter_(renderer_.get()) {}

void Window::SetIcon(const Sprite& icon) {
    SDL_SetWindowIcon(window_.get(), Rasterise(icon, Int2(kIconSize), 1).get());
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // SDL gives 0 for a rate it does not know, and a failed query leaves the 0 set above.
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

std::string Window::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "unknown";
}

Vec2 Window::ToScreen(Vec2 point) const {
    Int2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    const SDL_Rect area = ScreenArea();
    // Window coordinates become renderer pixels, then a share of the picture without its bars.
    // With a screen of 720 by 1280 in a window of 1000 by 1280 at one pixel per unit, the bars are
    // 140 wide: (500, 320) gives shares 0.5 and 0.25, and with the height flipped (360, 960). A
    // point on a bar lands outside the screen.
    const Vec2 share = (point * Vec2(PixelSize()) / Vec2(size) - Vec2(area.x, area.y)) / Vec2(area.w, area.h);
    return Vec2(share.x, 1 - share.y) * Vec2(screen_);
}

void Window::Present(DrawList& list) {
    // The clear covers the whole window, bars included, while the painter is given only the
    // screen's area.
    if (!is_intact_) {
        painter_.Forget();
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
    }
    painter_.Paint(list, ScreenArea());
    SDL_RenderPresent(renderer_.get());
    // A graphics device's back buffer is undefined once it has been presented.
    is_intact_ = RendererName() == "software";
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

SDL_Rect Window::ScreenArea() const {
    const Int2 size = Vec2(screen_) * FitScale(screen_, PixelSize()) + 0.5f;
    const Int2 corner = (PixelSize() - size) / 2;
    // A tiny window still gets an area of one pixel, since `ToScreen` divides by its width and
    // height.
    return {corner.x, corner.y, std::max(size.x, 1), std::max(size.y, 1)};
}

}  // namespace engine
