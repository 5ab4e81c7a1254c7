#pragma once

#include <vector>

#include "platform/services/store.h"

namespace engine::local {

// The products as Settings/StoreCatalogue.json offers them in the device's country and language. Throws when
// that file is unsound.
std::vector<Product> LookUpInCatalogue(const std::vector<ProductDefinition>& definitions);

}  // namespace engine::local
