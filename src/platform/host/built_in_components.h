#pragma once

namespace engine {

// Makes the engine's own components known to scenes and templates.
void RegisterBuiltInComponents();

}  // namespace engine
