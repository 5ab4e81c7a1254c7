// Work that a service does in the background. Copies refer to the same task, and may be used on any thread.
#pragma once

#include <any>
#include <functional>
#include <memory>

namespace engine {

class Task {
public:
    enum class Status { kRunning, kSucceeded, kFaulted, kCancelled };

    // A new one, running.
    Task();

    int Id() const;
    Status GetStatus() const;
    // Empty unless it finished with one.
    std::any Result() const;

    // Only the first call counts.
    void Finish(Status status, std::any result = {}) const;

    // Runs `continuation` once, at the start of a frame after the task has finished, however it finished.
    void ContinueOnMainThread(std::function<void(const Task&)> continuation) const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

// A task that is meant to yield a `T`.
template <class T>
class TaskOf : public Task {
public:
    TaskOf() = default;
    explicit TaskOf(const Task& task) : Task(task) {}

    // Throws when there is none.
    T Value() const { return std::any_cast<T>(Result()); }
};

}  // namespace engine
