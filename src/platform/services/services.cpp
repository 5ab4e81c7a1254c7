/*
 * Keeps the installed services in one optional for the run: a new set destroys the one before it,
 * and reading an empty one throws.
 */
#include "platform/services/services.h"

#include <optional>

#include "platform/base/error.h"
#include "platform/base/per_run.h"

namespace engine {

void InstallServices(Services services) {
    PerRun<std::optional<Services>>() = std::move(services);
}

const Services& GetServices() {
    const auto& services = PerRun<std::optional<Services>>();
    if (!services) {
        throw Error("the outside services are used before InstallServices");
    }
    return *services;
}

}  // namespace engine
