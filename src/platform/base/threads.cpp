/*
 * Keeps two queues under one mutex: work for the main thread and timed work. On the real clock a
 * background thread, started at first need, serves the timed queue; on a virtual clock
 * `RunDueWork` does so itself. Work runs with the lock released, so it may queue more.
 */
#include "platform/base/threads.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/base/clock.h"
#include "platform/base/contain.h"
#include "platform/base/lasting.h"

namespace engine {
namespace {

using Work = std::function<void()>;

struct Queues {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Work> for_main_thread;
    // By the time it is due; equal times keep their order.
    std::multimap<double, Work> for_background;
    std::thread background;
    bool stopping = false;
};

double Now() {
    using namespace std::chrono;
    // The two clocks count from different zeros, so a due time means nothing after a switch
    // between them.
    return clock::IsVirtual() ? clock::Seconds(TimeBase::kReal)
                              : duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Runs the first piece of background work if it is due, with the lock released meanwhile.
bool RunNextIfDue(Queues& queues, std::unique_lock<std::mutex>& lock) {
    const auto next = queues.for_background.begin();
    // Summed frame steps may end just short of the due time; the tolerance keeps the work from
    // slipping by a frame.
    if (next == queues.for_background.end() || next->first > Now() + clock::kTolerance) {
        return false;
    }
    Work work = std::move(queues.for_background.extract(next).mapped());
    lock.unlock();
    Contain(work);
    // Destroys the captures while still unlocked, since a destructor that queues work would
    // otherwise deadlock.
    work = nullptr;
    lock.lock();
    return true;
}

void ServeBackground() {
    auto& queues = Lasting<Queues>();
    std::unique_lock lock(queues.mutex);
    while (!queues.stopping) {
        if (queues.for_background.empty()) {
            queues.changed.wait(lock);
        } else if (!RunNextIfDue(queues, lock)) {
            // A false result means the lock was never released, so the first entry is still there.
            const double wait = queues.for_background.begin()->first - Now();
            queues.changed.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
}

}  // namespace

bool IsMainThread() {
    // On Linux the main thread's id equals the process id.
    thread_local const bool is_main = gettid() == getpid();
    return is_main;
}

void PostToMainThread(Work work) {
    auto& queues = Lasting<Queues>();
    const std::lock_guard lock(queues.mutex);
    queues.for_main_thread.push_back(std::move(work));
}

void RunInBackground(double delay, Work work) {
    auto& queues = Lasting<Queues>();
    const std::lock_guard lock(queues.mutex);
    if (queues.stopping) {
        return;
    }
    queues.for_background.emplace(Now() + delay, std::move(work));
    if (!clock::IsVirtual() && !queues.background.joinable()) {
        queues.background = std::thread(ServeBackground);
    }
    queues.changed.notify_one();
}

void RunDueWork() {
    auto& queues = Lasting<Queues>();
    std::unique_lock lock(queues.mutex);
    while (clock::IsVirtual() && RunNextIfDue(queues, lock)) {
    }
    // Takes the whole batch, so work posted by this batch waits for the next call.
    const std::vector<Work> batch = std::exchange(queues.for_main_thread, {});
    lock.unlock();
    for (const Work& work : batch) {
        Contain(work);
    }
}

void StopBackgroundWork() {
    auto& queues = Lasting<Queues>();
    std::unique_lock lock(queues.mutex);
    queues.stopping = true;
    queues.changed.notify_one();
    // The thread needs the mutex to finish, so joining with it held would hang.
    lock.unlock();
    if (queues.background.joinable()) {
        queues.background.join();
    }
    lock.lock();
    // Cleared after the join, because the last piece of work may still have posted something.
    queues.for_background.clear();
    queues.for_main_thread.clear();
    queues.stopping = false;
}

}  // namespace engine
