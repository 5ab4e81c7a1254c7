/*
 * Collects reset functions during a run and calls them, in the order they were added, at its end.
 */
#include "platform/base/per_run.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Resets {
    std::mutex mutex;
    std::vector<void (*)()> all;
};

}  // namespace

void AtEndOfRun(void (*reset)()) {
    auto& resets = Lasting<Resets>();
    const std::lock_guard lock(resets.mutex);
    if (std::ranges::find(resets.all, reset) == resets.all.end()) {
        resets.all.push_back(reset);
    }
}

void EndRun() {
    auto& resets = Lasting<Resets>();
    std::unique_lock lock(resets.mutex);
    // The resets run from a copy, unlocked: one that calls `AtEndOfRun` would otherwise deadlock
    // on this mutex.
    const std::vector<void (*)()> all = resets.all;
    lock.unlock();
    for (void (*reset)() : all) {
        reset();
    }
}

}  // namespace engine
