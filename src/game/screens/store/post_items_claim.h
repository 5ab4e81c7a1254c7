// Each item posted to the player reaches one phone, once. A phone claims before it grants: it saves its
// claim, then writes the node without the claimed entries and stamped with the claim's tag, a write that
// lands only while the node is as the phone read it. Only a claim that has landed is granted. The claim waits
// in the player record until the phone knows whether it landed, from the answer of its write or else from the
// node: the tag tells that it landed, and a node that has moved on without the tag tells that it never will.
// While the node still holds what the claim was made on, a write answered as failed may yet land, late, so
// the claim waits and the same write goes again at the next restore. A lost answer, a late write or a kill at
// any step neither loses nor doubles a gift.
//
// A claim belongs to the account whose node it was made on, and is settled only while that account is signed
// in. Each account has a claim of its own: one that waits for its account holds up that account's items
// alone, and under another account, that account's are claimed and granted as ever.
//
// The node keeps the last tag of each phone beside Root: {"Root": [...], "Claims": {"<phone>": "<tag>"}}.
#pragma once

#include <optional>
#include <string>

class CUserInfo;

namespace Func {

struct STPostItemsClaim {
    // What the node is to hold now, which lands only while it holds the text that was read. None when
    // nothing is to be written.
    std::optional<std::string> m_oNodeJSONStr;
    // The tag of the claim that the write carries.
    std::string m_oTag;
    // A claim of before had landed, and was granted.
    bool m_bIsGranted = false;
};

// Settles the signed-in account's claim under way by the node's text: granted when it landed, dropped once
// the node has moved on without it. A claim that may yet land gives its same write once more. Else claims,
// and saves the claim of, each entry whose count is a whole number from 1 and whose kinds names a kind of
// item; any other entry is logged, quoted, and kept. A text that cannot be read claims nothing, and nor does
// a save that fails, nor a claim that waits.
STPostItemsClaim ClaimPostItems(const std::string& a_oJSONStr);

// The same, without a new claim. Tells whether it granted.
bool SettlePostItemsClaim(const std::string& a_oJSONStr);

// The write of the claim with this tag has landed: grants what it claimed, in memory and then in one save.
// Tells whether it granted anything; when the save fails the claim waits.
bool GrantPostItemsClaim(const std::string& a_oTag);

// Into a record taken from a cloud copy: the claims there are another phone's, or old ones of this phone.
void KeepPostItemsClaim(CUserInfo& a_oTakenUserInfo);

}  // namespace Func
