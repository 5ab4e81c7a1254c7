/*
 * Keeps the timers of a run in one list, which the current `TimerHost` goes through each frame.
 * `Add` appends to it and creates a host when there is none. Removal only sets a timer's remaining
 * count to zero; the entry is erased after a pass, so callbacks can add and remove timers while
 * the list is being walked.
 */
#include "platform/scene/timers.h"

#include <list>

#include "platform/base/contain.h"
#include "platform/base/per_run.h"
#include "platform/scene/object.h"

namespace engine {
namespace {

struct Timer {
    int id;
    Handle<const Entity> owner;
    float interval;
    // A removed timer has none left, and leaves the list after the pass.
    std::uint32_t times_left;
    std::function<void()> callback;
    TimeBase base;
    double due;

    bool IsOver() const { return times_left == 0 || !owner; }
};

struct Timers {
    std::list<Timer> all;
    Handle<TimerHost> host;
    int last_id = 0;
};

}  // namespace

void TimerHost::OnCreate() {
    KeepAcrossScenes(GetObject());
    // The newest host takes over, and an older one then returns early from `OnFrame`, so no timer
    // is run by two hosts.
    PerRun<Timers>().host = this;
}

void TimerHost::OnFrame() {
    auto& timers = PerRun<Timers>();
    if (timers.host != this) {
        return;
    }
    // Timers added by a callback get higher IDs and wait for a later pass. Otherwise a callback
    // that keeps adding timers with no interval would never let the loop end.
    const int newest = timers.last_id;
    for (Timer& timer : timers.all) {
        if (timer.id <= newest && !timer.IsOver() &&
            clock::Seconds(timer.base) + clock::kTolerance >= timer.due) {
            // Counted before the call, so that a callback which removes its own timer leaves the
            // count at zero; a later decrement would wrap it around.
            --timer.times_left;
            // Counts from the due time and not from now, so delays do not add up: with an interval
            // of 1, a timer due at 1 that runs at 1.3 is next due at 2. It runs at most once per
            // pass, even when several intervals have gone by.
            timer.due += timer.interval;
            Contain(timer.callback);
        }
    }
    timers.all.remove_if(std::mem_fn(&Timer::IsOver));
}

namespace timers {

void Add(const Entity* owner, float interval, std::uint32_t times, std::function<void()> callback,
         TimeBase base) {
    auto& timers = PerRun<Timers>();
    if (!timers.host) {
        Object::Create("TimerHost")->Add<TimerHost>();
    }
    timers.all.push_back({++timers.last_id, owner, interval, times, std::move(callback), base,
                          clock::Seconds(base) + interval});
}

void RemoveIf(const std::function<bool(const std::function<void()>& callback)>& matches) {
    for (Timer& timer : PerRun<Timers>().all) {
        if (matches(timer.callback)) {
            timer.times_left = 0;
        }
    }
}

void RemoveOwnedBy(const Entity* owner) {
    for (Timer& timer : PerRun<Timers>().all) {
        if (timer.owner == owner) {
            timer.times_left = 0;
        }
    }
}

}  // namespace timers
}  // namespace engine
