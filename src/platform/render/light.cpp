/*
 * Loads from its fields whether a light is directional.
 */
#include "platform/render/light.h"

#include "platform/assets/fields.h"

namespace engine {

void Light::Read(Fields& fields) {
    fields.Read("directional", is_directional);
}

}  // namespace engine
