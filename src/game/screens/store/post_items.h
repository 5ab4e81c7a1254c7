// The items posted to the player in the cloud node PostItemInfos, which a restore grants: it reads the node,
// claims what it can grant, writes the claim, and grants what has landed (post_items_claim.h).
#pragma once

#include <functional>
#include <string>

class CFirebaseManager;

namespace Func {

// One restore's dealings with the node, from its first read to the answer of its last write.
struct STPostItemsRound {
    // The node as the claim read it: the claim lands only while the node still holds this.
    std::string m_oReadJSONStr;
    // The tag of the claim whose write is under way.
    std::string m_oTag;
    int m_nNumClaims = 0;
    bool m_bIsGranted = false;
};

struct STPostItemsCallbacks {
    // The answer of the claim's write, which hands it on to SettlePostItems.
    std::function<void(const STPostItemsRound&, CFirebaseManager*, bool)> m_oSaveCallback;
    // At the end, with whether anything was granted.
    std::function<void(bool a_bIsGranted)> m_oDoneCallback;
};

// Claims from the node's text, and writes the claim at the end of the frame. With nothing to write, it is
// done at once.
void AcquirePostItems(const std::string& a_oJSONStr, const STPostItemsCallbacks& a_stCallbacks,
                      STPostItemsRound a_stRound = {});

// The answer of a claim's write. One that landed is granted. Else the node is read again: it tells by its tag
// whether the claim landed after all, and when another write came between, what is left is claimed anew.
// A claim of which nothing can be told yet waits for the next restore.
void SettlePostItems(STPostItemsRound a_stRound, bool a_bIsSuccess,
                     const STPostItemsCallbacks& a_stCallbacks);

}  // namespace Func
