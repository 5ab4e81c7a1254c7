/*
 * Runs the game in an SDL window: it sets up window, device and sound, calls the start function,
 * then loops until a quit is asked for. Each turn handles the waiting events, advances the runtime
 * by whole frame periods and draws only if a redraw was requested. With no event and no redraw for
 * a while, frames become rare. While the app is paused, the loop blocks on events and runs no
 * frames.
 */
#include "platform/host/desktop_host.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/audio/mixer.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/redraw.h"
#include "platform/host/error_notice.h"
#include "platform/host/runtime.h"
#include "platform/host/screen.h"
#include "platform/host/url_opener.h"
#include "platform/host/window.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// After a stall, the game goes on from where it was.
constexpr Seconds kLongestFrame{1.0 / 3};
// When the screen has stood still this long, frames come only every `kDoze`, until something happens.
constexpr Seconds kTimeToRest{3};
constexpr std::chrono::milliseconds kDoze{100};

// The desktop's opener may wait for the program that it starts.
void OpenInBackground(const std::string& url) {
    // The detached thread may outlive the caller's string, so it holds a copy.
    std::thread([url] { OpenInSystem(url); }).detach();
}

Clock::duration FramePeriod() {
    // A target of 60 gives about 16.67 ms; with the default of -1 the display's rate decides.
    const int rate = clock::TargetFrameRate() > 0 ? clock::TargetFrameRate() : device::RefreshRate();
    return std::chrono::round<Clock::duration>(Seconds(1.0 / rate));
}

class DesktopLoop {
public:
    DesktopLoop(Window& window, ErrorNotice& notice) : window_(window), notice_(notice) {}

    void Run() {
        while (!device::QuitRequested()) {
            HandleEvents();
            // Still being paused here means that a quit or a failed wait ended the event loop, so
            // no frame is due.
            if (!runtime_.IsPaused()) {
                Frame();
                Doze();
            }
        }
    }

private:
    void HandleEvents() {
        SDL_Event event;
        // In the background there is nothing to do until something happens.
        while (!device::QuitRequested() &&
               (runtime_.IsPaused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            last_activity_ = Clock::now();
            Handle(event);
        }
    }

    void Frame() {
        // Time moves in whole periods, so that motion is even and a wait does not overrun by a frame.
        const Clock::time_point now = Clock::now();
        // Rounds down to the grid of periods: with a period of 10 ms, waking 23 ms after
        // `next_frame_` puts the start 20 ms after it.
        const Clock::time_point start = now - (now - next_frame_) % FramePeriod();
        // `last_frame_` takes the full new start even when the step is cut to the limit, so the
        // excess is dropped and not caught up later.
        runtime_.Frame(std::min<Seconds>(start - std::exchange(last_frame_, start), kLongestFrame).count());
        if (TakeRedrawRequest()) {
            // A drawn frame counts as activity, so an animation keeps the full rate without any
            // input.
            last_activity_ = start;
            Draw();
        }
        // A scene that has been asked for is not kept waiting.
        next_frame_ = scenes::IsAnyRequestReady() ? Clock::now() : last_frame_ + FramePeriod();
        std::this_thread::sleep_until(next_frame_);
    }

    // The frame after each wait uses up the time slept, so that what an event starts begins at its beginning.
    void Doze() {
        for (bool is_woken = false;
             !is_woken && !device::QuitRequested() && last_frame_ - last_activity_ > kTimeToRest;) {
            // With a null pointer SDL leaves the event in the queue, where `HandleEvents` finds it
            // on the next turn.
            is_woken = SDL_WaitEventTimeout(nullptr, kDoze.count()) != 0;
            // A redraw in here moves `last_activity_`, which ends the doze just as an event does.
            Frame();
        }
    }

    void Draw() {
        CollectScreen(list_);
        // If the note cannot be drawn, the window's title carries its message instead.
        if (!Contain([&] { notice_.Draw(list_); })) {
            window_.SetTitle(notice_.Message());
        }
        // Contained separately, so the picture is presented even when drawing the note has failed.
        Contain([&] { window_.Present(list_); });
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                // Closing the window over a note closes the note, so a start that failed still says so.
                if (!notice_.Message().empty()) {
                    notice_.Dismiss();
                }
                return device::Quit();
            case SDL_WINDOWEVENT:
                return HandleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return HandleButton(event.button);
            case SDL_MOUSEMOTION:
                pointer_ = window_.ToScreen({event.motion.x, event.motion.y});
                return input::PointerMove(pointer_);
            case SDL_MOUSEWHEEL:
                return input::Wheel(pointer_, {event.wheel.preciseX, event.wheel.preciseY});
            case SDL_KEYDOWN:
                // Repeats are skipped, so holding the key goes back only once. While a note is
                // open, the key closes it and does not reach the game.
                if (!event.key.repeat &&
                    (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                    notice_.Message().empty() ? input::PressBackKey() : notice_.Dismiss();
                }
                return;
            default:
                return;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) {
            return;
        }
        pointer_ = window_.ToScreen({event.x, event.y});
        // A release is passed on wherever it happens, even outside the safe area or over a note,
        // so that a press the game has seen can end.
        if (event.state == SDL_RELEASED) {
            input::PointerUp(pointer_);
        } else if (!notice_.Message().empty()) {
            notice_.Dismiss();
        } else if (device::SafeArea().Contains(pointer_)) {
            input::PointerDown(pointer_);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        // The window may have been resized or uncovered, so every window event asks for a new
        // picture.
        window_.Invalidate();
        RequestRedraw();
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                return SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                return SetPaused(false);
            default:
                return;
        }
    }

    void SetPaused(bool paused) {
        // Several of these events may arrive for one change, so repeats are ignored.
        if (paused != runtime_.IsPaused()) {
            // The release of a press in progress may not arrive once the window is hidden.
            input::CancelPointer();
            mixer::Suspend(paused);
            runtime_.SetPaused(paused);
            // Restarts the frame times, so the first frame after a pause counts about one period
            // and not the whole pause.
            next_frame_ = Clock::now();
            last_frame_ = next_frame_ - FramePeriod();
        }
    }

    Window& window_;
    ErrorNotice& notice_;
    Runtime runtime_;
    DrawList list_;
    // The last known position in screen coordinates; wheel events are reported there.
    Vec2 pointer_;
    Clock::time_point last_frame_ = Clock::now();
    Clock::time_point next_frame_ = last_frame_;
    Clock::time_point last_activity_ = last_frame_;
};

}  // namespace

Ending RunOnDesktop(DeviceSettings device, const WindowSettings& settings,
                    const std::function<void()>& start) {
    ErrorNotice notice(settings.is_playable);
    Window window(settings.title, device.screen);
    // The window supplies these values, so it has to exist before `Configure` is called;
    // `FramePeriod` later reads the rate from there.
    device.refresh_rate = window.RefreshRate();
    device.graphics_name = window.RendererName();
    device.open_url = OpenInBackground;
    device::Configure(std::move(device));

    // An icon that fails to load is logged, and the game starts without it.
    Contain([&] { window.SetIcon(*assets::Require<Sprite>(settings.icon_path)); });
    if (!mixer::Open()) {
        Log(LogType::kWarning, "there is no sound device, so the game is silent");
    }
    {
        // The inner scope destroys the loop, and the runtime in it, before the mixer closes and
        // the window goes.
        DesktopLoop loop(window, notice);
        // The runtime already exists when `start` is called. If `start` throws, the loop still
        // runs.
        Contain(start);
        loop.Run();
    }
    mixer::Close();
    return notice.HasStoppedTheGame() ? Ending::kCannotGoOn : Ending::kQuit;
}

}  // namespace engine
