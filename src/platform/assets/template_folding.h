#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/fields.h"

namespace engine {

// The description with every "template" and "overrides" in it carried out. Where an object started from
// templates, its "template" then names their files: "Prefabs/Kit/PrimaryBtn.json, Prefabs/Kit/Btn.json".
nlohmann::ordered_json FoldTemplates(const Value& description);

// The name that a description gives its object; empty when it gives none.
std::string_view DescribedName(const nlohmann::ordered_json& description);

// The files of the templates that a folded description started from; empty when none.
std::string_view DescribedOrigin(const nlohmann::ordered_json& description);

// Adds each file of such a list, "A.json, B.json", that `files` lacks and that `named` does not mention.
void AddListedFiles(std::string_view list, std::vector<std::string>& files, std::string_view named = {});

}  // namespace engine
