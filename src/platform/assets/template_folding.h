#pragma once

#include "platform/assets/fields.h"

namespace engine {

// The description with every "template" and "overrides" in it carried out.
nlohmann::ordered_json FoldTemplates(const Value& description);

// The name that a description gives its object; empty when it gives none.
std::string_view DescribedName(const nlohmann::ordered_json& description);

}  // namespace engine
