// The desktop window that stands in for the phone. The phone's screen is scaled to fit it, between black
// bars.
#pragma once

#include <string>

#include "platform/render/painter.h"

namespace engine {

class Window {
public:
    // Throws when there is no display.
    Window(const std::string& title, Int2 screen);

    void SetIcon(const Sprite& icon);
    void SetTitle(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }
    int RefreshRate() const;
    std::string RendererName() const;

    // From window coordinates to the phone's pixels from the bottom left.
    Vec2 ToScreen(Vec2 point) const;

    void Present(DrawList& list);
    // The next frame is drawn whole.
    void Invalidate() { is_intact_ = false; }

private:
    // Keeps SDL's video up for as long as the members after it live.
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    // In the renderer's pixels, which are smaller than window coordinates on a dense display.
    Int2 PixelSize() const;
    SDL_Rect ScreenArea() const;

    Video video_;
    Int2 screen_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Painter painter_;
    // The renderer's target still shows the last frame.
    bool is_intact_ = false;
};

}  // namespace engine
