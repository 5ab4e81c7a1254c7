#include "platform/scene/routine_runner.h"

#include <list>
#include <optional>
#include <vector>

#include "platform/base/contain.h"
#include "platform/base/per_run.h"
#include "platform/scene/object.h"

namespace engine {
namespace {

struct Deadline {
    double seconds;
    TimeBase base;
    long asked_in_frame;

    bool HasPassed() const {
        return clock::FrameCount() > asked_in_frame && clock::Seconds(base) + clock::kTolerance >= seconds;
    }
};

struct Run {
    Handle<Component> owner;
    Routine routine;
    // The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    // Without one it waits for the end of the frame.
    std::optional<Deadline> deadline;
    // Its frame is freed only between passes, since it may be the one that is executing.
    bool ended = false;
};

struct Runner {
    std::list<Run> runs;
    Run* current = nullptr;
};

void Resume(Run& run) {
    auto& runner = PerRun<Runner>();
    Run* const outer = std::exchange(runner.current, &run);
    run.waiting.resume();
    runner.current = outer;
    if (run.routine.await_ready()) {
        run.ended = true;
        Contain([&] { run.routine.await_resume(); });
    }
}

// Only those that are due now: a wait asked for during the pass is for a later one.
template <class IsDue>
void ResumeAll(IsDue is_due) {
    auto& runs = PerRun<Runner>().runs;
    std::vector<Run*> due;
    for (Run& run : runs) {
        if (is_due(run)) {
            due.push_back(&run);
        }
    }
    for (Run* run : due) {
        if (!run->ended) {
            Resume(*run);
        }
    }
    runs.remove_if([](const Run& run) { return run.ended; });
}

void Suspend(std::coroutine_handle<> waiting, std::optional<Deadline> deadline) {
    Run& run = *PerRun<Runner>().current;
    run.waiting = waiting;
    run.deadline = deadline;
}

}  // namespace

void WaitForSeconds::await_suspend(std::coroutine_handle<> waiting) const {
    Suspend(waiting, Deadline{clock::Seconds(base) + seconds, base, clock::FrameCount()});
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<> waiting) const {
    Suspend(waiting, std::nullopt);
}

namespace routines {

void Start(Component& owner, Routine routine) {
    if (!owner.GetObject()->IsActiveInTree()) {
        return;
    }
    const std::coroutine_handle<> start = routine.await_suspend(std::noop_coroutine());
    Resume(PerRun<Runner>().runs.emplace_back(Run{&owner, std::move(routine), start}));
}

void DropOrphans() {
    for (Run& run : PerRun<Runner>().runs) {
        run.ended = run.ended || !run.owner || !run.owner->GetObject()->IsActiveInTree();
    }
}

void Drop(const Component& owner) {
    for (Run& run : PerRun<Runner>().runs) {
        run.ended = run.ended || run.owner.Get() == &owner;
    }
}

void ResumeTimedWaits() {
    ResumeAll([](const Run& run) { return run.deadline && run.deadline->HasPassed(); });
}

void ResumeEndOfFrameWaits() {
    ResumeAll([](const Run& run) { return !run.deadline; });
}

}  // namespace routines
}  // namespace engine
