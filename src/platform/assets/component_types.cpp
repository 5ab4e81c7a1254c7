/*
 * Maps names to functions that make components, so data can ask for a type by its text.
 */
#include "platform/assets/component_types.h"

#include <map>
#include <string>

#include "platform/base/lasting.h"

namespace engine {
namespace {

using Makers = std::map<std::string, ComponentMaker, std::less<>>;

}  // namespace

// Registering a name again replaces its maker. The name is copied, so the caller's text may go.
void RegisterComponent(std::string_view name, ComponentMaker maker) {
    Lasting<Makers>().insert_or_assign(std::string(name), maker);
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto& makers = Lasting<Makers>();
    const auto found = makers.find(name);
    return found == makers.end() ? nullptr : found->second();
}

}  // namespace engine
