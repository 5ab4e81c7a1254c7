#include "platform/services/services.h"

#include <optional>

#include "platform/base/error.h"
#include "platform/base/lasting.h"

namespace engine {

void InstallServices(Services services) {
    Lasting<std::optional<Services>>() = std::move(services);
}

const Services& GetServices() {
    const auto& services = Lasting<std::optional<Services>>();
    if (!services) {
        throw Error("the outside services are used before InstallServices");
    }
    return *services;
}

}  // namespace engine
