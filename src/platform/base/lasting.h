#pragma once

namespace engine {

// The process's one `T`. It is never destroyed, so that it can be used from any static's destructor.
template <class T>
T& Lasting() {
    static T& instance = *new T();
    return instance;
}

}  // namespace engine
