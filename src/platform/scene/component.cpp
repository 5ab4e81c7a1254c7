#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/routine_runner.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) {
        Lifecycle::Refresh(*this);
    }
}

void Component::StartRoutine(Routine routine) {
    routines::Start(*this, std::move(routine));
}

void Destroy(Component* component) {
    if (component) {
        Lifecycle::QueueDestruction(*component);
    }
}

}  // namespace engine
