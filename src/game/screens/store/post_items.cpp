#include "game/screens/store/post_items.h"

#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/store/post_items_claim.h"
#include "game/screens/store/store_shelf.h"

namespace Func {
namespace {

// Phones that restore at once take turns, and each turn one claims what is left. A node that keeps changing
// under a phone is claimed at its next restore.
constexpr int MAX_NUM_CLAIMS = 3;

void OnReadAgain(STPostItemsRound a_stRound, const STPostItemsCallbacks& a_stCallbacks,
                 const std::string& a_oJSONStr, bool a_bIsSuccess) {
    const bool bIsChanged = a_bIsSuccess && a_oJSONStr != a_stRound.m_oReadJSONStr;
    if (bIsChanged && a_stRound.m_nNumClaims < MAX_NUM_CLAIMS) {
        AcquirePostItems(a_oJSONStr, a_stCallbacks, a_stRound);
        return;
    }
    // Unchanged, the node may yet take the write, late: the claim waits, and its write goes again at the next
    // restore. Unread, the node tells nothing.
    if (a_bIsSuccess) {
        a_stRound.m_bIsGranted |= SettlePostItemsClaim(a_oJSONStr);
    }
    CFunc::Dispatch(a_stCallbacks.m_oDoneCallback, a_stRound.m_bIsGranted);
}

}  // namespace

void AcquirePostItems(const std::string& a_oJSONStr, const STPostItemsCallbacks& a_stCallbacks,
                      STPostItemsRound a_stRound) {
    const STPostItemsClaim stClaim = ClaimPostItems(a_oJSONStr);
    a_stRound.m_bIsGranted |= stClaim.m_bIsGranted;
    if (!stClaim.m_oNodeJSONStr) {
        CFunc::Dispatch(a_stCallbacks.m_oDoneCallback, a_stRound.m_bIsGranted);
        return;
    }
    a_stRound.m_oReadJSONStr = a_oJSONStr;
    a_stRound.m_oTag = stClaim.m_oTag;
    ++a_stRound.m_nNumClaims;
    CallAtFrameEnd([oNode = *stClaim.m_oNodeJSONStr, a_stRound, a_stCallbacks] {
        SavePostItemsNode(oNode, a_stRound.m_oReadJSONStr,
                          std::bind_front(a_stCallbacks.m_oSaveCallback, a_stRound));
    });
}

void SettlePostItems(STPostItemsRound a_stRound, bool a_bIsSuccess,
                     const STPostItemsCallbacks& a_stCallbacks) {
    if (a_bIsSuccess) {
        a_stRound.m_bIsGranted |= GrantPostItemsClaim(a_stRound.m_oTag);
        CFunc::Dispatch(a_stCallbacks.m_oDoneCallback, a_stRound.m_bIsGranted);
        return;
    }
    LoadPostItemInfos(
        [a_stRound, a_stCallbacks](CFirebaseManager*, const std::string& a_oJSONStr, bool a_bIsRead) {
            OnReadAgain(a_stRound, a_stCallbacks, a_oJSONStr, a_bIsRead);
        });
}

}  // namespace Func
