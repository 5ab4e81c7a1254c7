// The names by which scenes and templates ask for components.
#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/component.h"

namespace engine {

using ComponentMaker = std::unique_ptr<Component> (*)();

void RegisterComponent(std::string_view name, ComponentMaker maker);

template <class T>
void RegisterComponent(std::string_view name) {
    RegisterComponent(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

// Null for a name that is not registered.
std::unique_ptr<Component> MakeComponent(std::string_view name);

}  // namespace engine
