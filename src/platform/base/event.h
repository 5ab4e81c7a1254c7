#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/base/contain.h"

namespace engine {

using ListenerId = int;

// A list of listeners. It is copied before dispatch, so a listener may replace the listeners.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) {
        listeners_.emplace_back(++last_id_, std::move(listener));
        return last_id_;
    }
    void Remove(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { listeners_.clear(); }

    void Raise(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& entry : listeners) {
            Contain([&] { entry.second(args...); });
        }
    }

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId last_id_ = 0;
};

}  // namespace engine
