// What the cloud database holds for a player. It comes from outside, so none of it is trusted.
#pragma once

#include <string>
#include <vector>

#include "foundation/records.h"

namespace Func {

// The four records, as one JSON object of four texts.
std::string MakeCloudCopy();

// Replaces the records of what the player owns and has cleared, and saves them as one change; the device
// keeps its own app record. Unless all of them can be read and saved, nothing changes and the answer is
// false.
bool ApplyCloudCopy(const std::string& a_oJSONStr);

}  // namespace Func

namespace Extension {

// From {"Root": [...]}, in order; a field that is missing is empty. Any other text gives none.
std::vector<STPostItemInfo> ExJSONStrToPostItemInfos(const std::string& a_oSender);

}  // namespace Extension
