// A sequence in time, written from top to bottom. It belongs to the component that started it and is dropped,
// wherever it waits, when that is destroyed or its object is deactivated.
//
// Take a routine's arguments by value, and do not write it as a capturing lambda: both are gone by the time
// it resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/base/clock.h"

namespace engine {

// Does nothing until it is started (`Component::StartRoutine`) or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine done) noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Routine() {
        if (coroutine_) {
            coroutine_.destroy();
        }
    }

    bool await_ready() const { return coroutine_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {
        if (coroutine_.promise().error) {
            std::rethrow_exception(coroutine_.promise().error);
        }
    }

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

// Resumes in a later frame, also for 0 seconds.
struct WaitForSeconds : std::suspend_always {
    explicit WaitForSeconds(float seconds, TimeBase base = TimeBase::kScaled)
        : seconds(seconds), base(base) {}
    void await_suspend(std::coroutine_handle<> waiting) const;

    float seconds;
    TimeBase base;
};

// Resumes after this frame's layout pass; when asked at the end of a frame, at the end of the next.
struct WaitForEndOfFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> waiting) const;
};

}  // namespace engine
