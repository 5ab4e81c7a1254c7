// A run of the app is the life of its runtime. What a run builds up in process-wide state is made anew when
// the run ends, once every object is gone, so that the next run in the same process starts as a new process
// would: a second launch in a tool, or the next test.
#pragma once

#include <memory>

#include "platform/base/lasting.h"

namespace engine {

// `reset` puts some state back as a new process finds it, at the end of every run from now on. Adding the
// same one again changes nothing. For state that cannot be a `PerRun`.
void AtEndOfRun(void (*reset)());

// For the runtime.
void EndRun();

// The run's one `T`, made anew at the end of every run. Like `Lasting`, it can be used from any static's
// destructor.
template <class T>
T& PerRun() {
    static T& instance = []() -> T& {
        AtEndOfRun([] {
            T& old = PerRun<T>();
            std::destroy_at(&old);
            std::construct_at(&old);
        });
        return *new T();
    }();
    return instance;
}

}  // namespace engine
