// The items posted to the player in the cloud node PostItemInfos, which a restore grants. Whoever posts them
// is outside the game, so nothing in the node is trusted, and each item is granted exactly once: an entry
// leaves the node only after it has been granted and saved, and the player record marks it as granted until
// the node has been written without it. At the next restore the node's entries that the mark holds leave
// the node without being granted again.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Func {

struct STPostItemsGrant {
    // What the node is to hold now: the entries that were not granted, as they were. None when the node
    // stays as it is.
    std::optional<std::string> m_oNodeJSONStr;
    bool m_bIsGranted = false;
};

// Grants, in memory and then in one save, each entry whose count is a whole number from 1 and whose kinds
// names a kind of item, and marks it. Any other entry is logged, quoted, and kept. A text that cannot be
// read, or a save that fails, grants nothing and keeps the node as it is.
STPostItemsGrant GrantPostItems(const std::string& a_oJSONStr);

// Once the node holds what GrantPostItems answered, nothing that it marked is in the cloud any more.
void ForgetGrantedPostItems();

// Grants from the node's text, writes the node at the end of the frame, and then calls `a_oDone` with
// whether anything was granted. With nothing to write, it calls at once.
void AcquirePostItems(const std::string& a_oJSONStr, const std::function<void(bool a_bIsGranted)>& a_oDone);

}  // namespace Func
