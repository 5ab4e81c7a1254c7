// Timers call back at an interval for a number of times, and die with their owner.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/component.h"

namespace engine {

using TimerId = int;

// Runs the timers. Its object keeps itself across scene loads; the first timer makes one if there is none.
class TimerHost final : public Component {
public:
    void OnCreate() override;

private:
    void OnFrame() override;
};

namespace timers {

TimerId Add(const Entity* owner, float interval, std::uint32_t times, std::function<void()> callback,
            TimeBase base = TimeBase::kScaled);

// Both are safe from inside a timer's callback.
void Remove(TimerId id);
void RemoveOwnedBy(const Entity* owner);

}  // namespace timers
}  // namespace engine
