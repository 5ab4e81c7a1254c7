// The queue between the host's events and the frame that delivers them.
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/base/contain.h"
#include "platform/base/per_run.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"
#include "platform/ui/press.h"
#include "platform/ui/ui_system.h"

namespace engine {

void EventSystem::OnEnable() {
    Roster<EventSystem>::Join(this);
}

void EventSystem::OnDisable() {
    Roster<EventSystem>::Leave(this);
}

namespace input {
namespace {

// One run's input: events waiting for Dispatch, the press in progress, and who has claimed the
// back key.
struct State {
    std::vector<std::function<void()>> queue;
    std::optional<Press> press;
    std::vector<std::pair<Handle<const Entity>, std::function<void()>>> back_key_captors;
    bool back_key_down = false;
};

void Queue(std::function<void()> event) {
    PerRun<State>().queue.push_back(std::move(event));
}

bool IsListening() {
    return std::ranges::any_of(Roster<EventSystem>::All(), [](const EventSystem* system) {
        const auto* module = system->GetObject()->Get<InputModule>();
        return module && module->IsRunning();
    });
}

void MovePress(Vec2 position) {
    if (auto& press = PerRun<State>().press) {
        press->Move(position);
    }
}

void ReleasePress(bool may_click) {
    // The press leaves the state before Release runs, so code called from it finds no press in
    // progress.
    if (auto press = std::exchange(PerRun<State>().press, std::nullopt)) {
        press->Release(may_click);
    }
}

}  // namespace

void PointerDown(Vec2 position) {
    Queue([=] {
        // A second press ends the first without a click.
        ReleasePress(false);
        if (IsListening()) {
            PerRun<State>().press.emplace(position);
        }
    });
}

void PointerMove(Vec2 position) {
    Queue([=] { MovePress(position); });
}

void PointerUp(Vec2 position) {
    Queue([=] {
        // The press must reach its last position before it is released there.
        MovePress(position);
        ReleasePress(true);
    });
}

void CancelPointer() {
    Queue([] { ReleasePress(false); });
}

void Wheel(Vec2 position, Vec2 notches) {
    Queue([=] {
        if (IsListening()) {
            SendWheel(position, notches);
        }
    });
}

void PressBackKey() {
    Queue([] {
        auto& state = PerRun<State>();
        // Captors whose owner is gone are dropped first, or a dead one would keep swallowing the
        // key.
        std::erase_if(state.back_key_captors, [](const auto& captor) { return !captor.first; });
        state.back_key_down = state.back_key_captors.empty();
        if (!state.back_key_down) {
            // Only the latest captor hears the key. Its listener is copied, since it may add a
            // captor and so move the vector's elements while it runs.
            Contain(std::function(state.back_key_captors.back().second));
        }
    });
}

bool BackKeyDown() {
    return PerRun<State>().back_key_down;
}

void CaptureBackKey(const Entity* owner, std::function<void()> listener) {
    PerRun<State>().back_key_captors.emplace_back(owner, std::move(listener));
}

void Dispatch() {
    PerRun<State>().back_key_down = false;
    // The queue is taken out whole, so an event queued by a handler waits for the next Dispatch
    // and does not disturb this loop.
    for (const auto& event : std::exchange(PerRun<State>().queue, {})) {
        event();
    }
}

}  // namespace input
}  // namespace engine
