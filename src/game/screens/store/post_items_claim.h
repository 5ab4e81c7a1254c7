// Each item posted to the player reaches one phone, once. A phone claims before it grants: it saves its
// claim, then writes the node without the claimed entries and stamped with the claim's tag, a write that
// lands only while the node is as the phone read it. Only a claim that has landed is granted. The claim waits
// in the player record until the phone knows whether it landed, from the answer of its write or else from the
// tag that the node carries, so that a lost answer or a kill at any step neither loses nor doubles a gift.
//
// The node keeps the last tag of each phone beside Root: {"Root": [...], "Claims": {"<phone>": "<tag>"}}.
#pragma once

#include <optional>
#include <string>

class CUserInfo;

namespace Func {

struct STPostItemsClaim {
    // What the node is to hold now, which lands only while it holds the text that was read. None when
    // nothing leaves it.
    std::optional<std::string> m_oNodeJSONStr;
    // A claim of before had landed, and was granted.
    bool m_bIsGranted = false;
};

// Settles the claim under way by the tag that the node's text carries: granted when it landed, dropped when
// it did not. Then claims, and saves the claim of, each entry whose count is a whole number from 1 and whose
// kinds names a kind of item; any other entry is logged, quoted, and kept. A text that cannot be read claims
// nothing, and nor does a save that fails.
STPostItemsClaim ClaimPostItems(const std::string& a_oJSONStr);

// The same, without a new claim. Tells whether it granted.
bool SettlePostItemsClaim(const std::string& a_oJSONStr);

// The claim's write has landed: grants what it claimed, in memory and then in one save. Tells whether it
// granted anything; when the save fails the claim waits.
bool GrantPostItemsClaim();

// Into a record taken from a cloud copy: the claim there is another phone's, or an old one of this phone.
void KeepPostItemsClaim(CUserInfo& a_oTakenUserInfo);

}  // namespace Func
