// What the analytics wrappers share.
#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "platform/services/analytics.h"
#include "platform/services/product.h"

using CLogDataDict = tsl::ordered_map<std::string, std::string>;

namespace CFactory {

// The dictionary, then "DeviceID" and "Platform" unless it has its own.
CLogDataDict MakeLogDataDict(CLogDataDict a_oDataDict);

}  // namespace CFactory

namespace CAccess {

// In the product's own currency.
double GetPrice(const engine::Product& a_oProduct);

}  // namespace CAccess
