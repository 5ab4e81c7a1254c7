#pragma once

#include <functional>
#include <string>

namespace engine {

// Answers in a later frame, on the main thread. The error is empty on success.
void RequestAdvertisingId(
    std::function<void(const std::string& id, bool tracking_enabled, const std::string& error)> answer);

}  // namespace engine
