// How well each stand-in service is doing. docs/testing.md tells what each condition means to each service.
#pragma once

#include <functional>

namespace engine::local {

enum class Service { kStore, kAds, kLogin, kCloud, kAnalytics, kNative };

// One that fails cannot be reached; one that refuses is reached, and says no.
enum class Health { kWorks, kFails, kRefuses };

struct Condition {
    Health health = Health::kWorks;
    // Seconds that every answer takes beyond the usual.
    double delay = 0;
    // Every write faults, whatever the health: for the cloud, whose reads may then still work.
    bool fails_writes = false;
    // Every write is done, and its answer faults all the same, as when the answer is lost on its way back:
    // for the cloud.
    bool loses_answers = false;
    // Every write faults and is kept, as when it is held up on its way: it lands just before the next write
    // to its node, whoever makes it and whenever, and no read sees it until then. For the cloud.
    bool holds_writes = false;
};

// Seconds that an answer usually takes.
inline constexpr double kLatency = 0.1;

// All of these may be called from any thread.
void SetCondition(Service service, Condition condition);
Health HealthOf(Service service);
bool FailsWrites(Service service);
bool LosesAnswers(Service service);
bool HoldsWrites(Service service);

// Runs `answer` in the background, when the service gets round to it.
void Later(Service service, std::function<void()> answer);

// Runs a service's own work and tells whether it got through. A service's trouble is no error of the game's,
// so an exception is logged as a warning.
bool Try(const std::function<void()>& work);

}  // namespace engine::local
