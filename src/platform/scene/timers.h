// Timers call back at an interval for a number of times, and die with their owner.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/component.h"

namespace engine {

// Runs the timers. Its object keeps itself across scene loads; the first timer makes one if there is none.
class TimerHost final : public Component {
public:
    void OnCreate() override;

private:
    void OnFrame() override;
};

namespace timers {

void Add(const Entity* owner, float interval, std::uint32_t times, std::function<void()> callback,
         TimeBase base = TimeBase::kScaled);

// Both are safe from inside a timer's callback.
void RemoveIf(const std::function<bool(const std::function<void()>& callback)>& matches);
void RemoveOwnedBy(const Entity* owner);

}  // namespace timers
}  // namespace engine
