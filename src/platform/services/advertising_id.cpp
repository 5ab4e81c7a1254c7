#include "platform/services/advertising_id.h"

#include "platform/base/threads.h"

namespace engine {

// A desktop has no such ID, so it answers as a phone does whose owner has opted out of tracking.
void RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> answer) {
    PostToMainThread(
        [answer = std::move(answer)] { answer("00000000-0000-0000-0000-000000000000", false, ""); });
}

}  // namespace engine
