#include "app/component_table.h"

#include "platform/assets/component_types.h"

using engine::RegisterComponent;

void RegisterGameComponents() {
    // Framework

    // Services

    // Boot chain

    // Board

    // Title

    // Play

    // Store and other popups
}
