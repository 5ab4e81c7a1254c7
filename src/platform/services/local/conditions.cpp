#include "platform/services/local/conditions.h"

#include <exception>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/threads.h"

namespace engine::local {
namespace {

struct Conditions {
    std::mutex mutex;
    std::map<Service, Condition> by_service;
};

Condition ConditionOf(Service service) {
    auto& conditions = PerRun<Conditions>();
    const std::lock_guard lock(conditions.mutex);
    // A service whose condition was never set gets a default entry here: it works, without delay.
    return conditions.by_service[service];
}

}  // namespace

void SetCondition(Service service, Condition condition) {
    auto& conditions = PerRun<Conditions>();
    const std::lock_guard lock(conditions.mutex);
    // Replaces the whole condition, so fields that the caller left at their defaults are reset
    // too.
    conditions.by_service[service] = condition;
}

Health HealthOf(Service service) {
    return ConditionOf(service).health;
}

bool FailsWrites(Service service) {
    return ConditionOf(service).fails_writes;
}

bool LosesAnswers(Service service) {
    return ConditionOf(service).loses_answers;
}

bool HoldsWrites(Service service) {
    return ConditionOf(service).holds_writes;
}

void Later(Service service, std::function<void()> answer) {
    // Nobody waits for analytics, and what is still under way when the app quits is lost. The native
    // plugin has no server to ask.
    const double latency = service == Service::kAnalytics || service == Service::kNative ? 0 : kLatency;
    // The delay is read now, so a later SetCondition does not move an answer under way. With a
    // delay of 2, the store answers after 2.1 seconds and analytics after 2.
    RunInBackground(latency + ConditionOf(service).delay, std::move(answer));
}

bool Try(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log(LogType::kWarning, std::string("a stand-in service failed: ") + error.what());
        return false;
    }
}

}  // namespace engine::local
