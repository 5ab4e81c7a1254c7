/*
 * Lets a worker finish a task once and passes the outcome to continuations on the main thread.
 * Copies share one State, whose mutex guards the status, the result and the waiting continuations
 * together.
 */
#include "platform/services/task.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/threads.h"

namespace engine {
namespace {

std::atomic<int> last_id = 0;

}  // namespace

struct Task::State {
    const int id = ++last_id;
    std::mutex mutex;
    Status status = Status::kRunning;
    std::any result;
    std::vector<std::function<void(const Task&)>> continuations;
};

Task::Task() : state_(std::make_shared<State>()) {}

int Task::Id() const {
    return state_->id;
}

Task::Status Task::GetStatus() const {
    const std::lock_guard lock(state_->mutex);
    return state_->status;
}

std::any Task::Result() const {
    const std::lock_guard lock(state_->mutex);
    return state_->result;
}

void Task::Finish(Status status, std::any result) const {
    const std::lock_guard lock(state_->mutex);
    if (state_->status != Status::kRunning) {
        return;
    }
    state_->status = status;
    state_->result = std::move(result);
    // Each is posted with its own copy of the task, which keeps the State alive until it has run.
    // None is called here, under the lock, where asking for the result would deadlock.
    for (auto& continuation : std::exchange(state_->continuations, {})) {
        PostToMainThread(std::bind_front(std::move(continuation), *this));
    }
}

void Task::ContinueOnMainThread(std::function<void(const Task&)> continuation) const {
    // The test and the push share one lock with Finish. Otherwise a task that finished between
    // them would leave the continuation in a list that is never emptied again.
    const std::lock_guard lock(state_->mutex);
    if (state_->status == Status::kRunning) {
        state_->continuations.push_back(std::move(continuation));
    } else {
        PostToMainThread(std::bind_front(std::move(continuation), *this));
    }
}

}  // namespace engine
