#pragma once

#include <functional>
#include <utility>

namespace CFunc {

// Answers a caller, who need not have given a callback.
template <class TSignature, class... TArgs>
void Answer(const std::function<TSignature>& a_oCallback, TArgs&&... a_tArgs) {
    if (a_oCallback) {
        a_oCallback(std::forward<TArgs>(a_tArgs)...);
    }
}

}  // namespace CFunc
