/*
 * Makes a component's readable name from its C++ type, and hands changes of its enabled state, its
 * routines and its destruction to the lifecycle and the routine runner.
 */
#include "platform/scene/component.h"

#include "platform/base/error.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine_runner.h"

namespace engine {

std::string ComponentName(const std::type_info& type) {
    std::string text = Demangle(type.name());
    // Only a leading "engine::" goes, so "engine::A::B" becomes "A.B".
    if (text.starts_with("engine::")) {
        text.erase(0, 8);
    }
    for (std::size_t at = text.find("::"); at != text.npos; at = text.find("::", at)) {
        text.replace(at, 2, ".");
    }
    return text;
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is kept.
    if (created_) {
        Lifecycle::Refresh(*this);
    }
}

void Component::StartRoutine(Routine routine) {
    routines::Start(*this, std::move(routine));
}

void Destroy(Component* component) {
    // Null is ignored; anything else is queued, not destroyed here.
    if (component) {
        Lifecycle::QueueDestruction(*component);
    }
}

}  // namespace engine
