// The node PostItemInfos as the cloud holds it: {"Root": [...]}, each entry an item posted to the player by
// someone outside the game, beside whatever else the node holds, such as the claims of the player's phones.
// Nothing in it is trusted.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "game/core/records/item_info.h"

namespace Func {

// The node as it came keeps each entry's keys in their order, so that what is kept goes back as it was.
using RawJson = nlohmann::ordered_json;

inline constexpr const char* KEY_POST_ITEMS_ROOT = "Root";

// None when the text cannot be read, which is logged with the reason and a quote. No node at all, or one
// without a list, posts nothing.
std::optional<RawJson> ReadPostItemsNode(const std::string& a_oJSONStr);

// What the entry grants, or why it grants nothing.
std::variant<STItemInfo, std::string> ReadPostItem(const RawJson& a_oEntry);

// Two entries are the same when this is: their text with sorted keys.
std::string PostItemKey(const RawJson& a_oEntry);

// A list of JSON values, such as a record's mark of entries: empty when the text is empty, none when it is no
// such list.
std::optional<nlohmann::json> ReadJSONList(const std::string& a_oJSONStr);

// Any bytes, quoted on one line and cut short, as valid UTF-8 that the note on the screen takes for no
// markup.
std::string QuoteText(std::string_view a_oText);

// Tells the log, quoting at most ten of those that one node holds, that the entry is not granted and why.
class CPostItemRefusals {
public:
    void Add(const RawJson& a_oEntry, const std::string& a_oReason);
    // Counts those that were not quoted.
    ~CPostItemRefusals();

private:
    int m_nNumRefusals = 0;
};

}  // namespace Func
