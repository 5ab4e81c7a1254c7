// What the cloud database holds for a player. It comes from outside, so none of it is trusted.
#pragma once

#include <string>
#include <vector>

#include "foundation/records.h"

namespace Func {

// The four records, as one JSON object of four texts, and after them the texts that name the phone that saved
// the copy (its DeviceID) and when.
std::string MakeCloudCopy();

// Whether the node holds no copy, or one that this phone saved, or the very copy that it last loaded of the
// signed-in account: one that another phone saved since, or one that names no phone, is not this phone's to
// write over unasked.
bool IsOwnCloudCopy(const std::string& a_oJSONStr);

// This phone has saved the account's copy itself: whichever of it the phone loaded is no longer needed to
// tell it. Tells whether the record changed.
bool ForgetLoadedCloudCopy(const std::string& a_oAccount);

// Replaces the records of what the player owns and has cleared, and saves them as one change; the device
// keeps its own app record. The phone owes that account's copy nothing more, and notes which copy it loaded
// when another phone saved it. Unless all of them can be read and saved, nothing changes and the answer is
// false.
bool ApplyCloudCopy(const std::string& a_oJSONStr);

}  // namespace Func

namespace Extension {

// From {"Root": [...]}, in order; a field that is missing is empty. Any other text gives none.
std::vector<STPostItemInfo> ExJSONStrToPostItemInfos(const std::string& a_oSender);

}  // namespace Extension
