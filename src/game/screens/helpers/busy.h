#pragma once

#include <functional>

#include "framework/core/indicator_manager.h"

namespace Func {

// Shows the busy indicator, and gives the callback to hand to a service: it closes the indicator and passes
// the answer on. The indicator blocks the UI meanwhile, so one request is under way at a time.
template <class... TArgs>
std::function<void(TArgs...)> WhileBusy(std::function<void(TArgs...)> a_oCallback) {
    CIndicatorManager::Inst().Show();
    return [oCallback = std::move(a_oCallback)](TArgs... a_tArgs) {
        CIndicatorManager::Inst().Close();
        if (oCallback) {
            oCallback(a_tArgs...);
        }
    };
}

}  // namespace Func
