#include "game/screens/store/post_items_claim.h"

#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "foundation/values/digest.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/services/firebase_manager.h"
#include "game/core/records/player_records.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/store/post_items_node.h"
#include "platform/base/log.h"

namespace Func {
namespace {

using Json = nlohmann::json;

constexpr const char* KEY_CLAIMS = "Claims";
constexpr const char* KEY_CLAIMANT = "Claimant";
constexpr const char* KEY_TAG = "Tag";
constexpr const char* KEY_ITEMS = "Items";
constexpr const char* KEY_ACCOUNT = "Account";
constexpr const char* KEY_READ = "Read";
constexpr const char* KEY_WRITE = "Write";

// A claim under way: its tag, the entries that it claims, the account whose node it was made on, the digest
// of the node's text as it was read, and the text that the write is to put in its place. A claim of an
// earlier build may have no account, digest or text to write.
struct STClaim {
    std::string m_oTag;
    Json m_oItems = Json::array();
    std::string m_oAccount;
    std::string m_oReadDigest;
    std::string m_oWriteJSONStr;
};

// The player record's part: the phone's name among the claims, and the claims under way, at most one for each
// account. The first is kept beside the name, as an earlier build kept its one claim, and any further ones in
// a list of their own.
struct STClaims {
    std::string m_oClaimant;
    std::vector<STClaim> m_oClaims;
};

std::string MakeTag() {
    std::random_device oRandom;
    return fmt::format("{:08x}{:08x}", oRandom(), oRandom());
}

CUserInfo& UserInfo() {
    return CUserInfoStorage::Inst().UserInfo();
}

std::string TextOf(const Json& a_oClaim, const char* a_oKey) {
    const auto oField = a_oClaim.find(a_oKey);
    return oField != a_oClaim.end() && oField->is_string() ? oField->get<std::string>() : "";
}

// None when it has no tag: no claim is under way.
std::optional<STClaim> ReadClaim(const Json& a_oClaim) {
    if (!a_oClaim.is_object() || TextOf(a_oClaim, KEY_TAG).empty()) {
        return std::nullopt;
    }
    STClaim stClaim{TextOf(a_oClaim, KEY_TAG), Json::array(), TextOf(a_oClaim, KEY_ACCOUNT),
                    TextOf(a_oClaim, KEY_READ), TextOf(a_oClaim, KEY_WRITE)};
    if (const auto oItems = a_oClaim.find(KEY_ITEMS); oItems != a_oClaim.end() && oItems->is_array()) {
        stClaim.m_oItems = *oItems;
    }
    return stClaim;
}

void WriteClaim(const STClaim& a_stClaim, Json& a_oClaim) {
    a_oClaim[KEY_TAG] = a_stClaim.m_oTag;
    a_oClaim[KEY_ITEMS] = a_stClaim.m_oItems;
    a_oClaim[KEY_ACCOUNT] = a_stClaim.m_oAccount;
    a_oClaim[KEY_READ] = a_stClaim.m_oReadDigest;
    a_oClaim[KEY_WRITE] = a_stClaim.m_oWriteJSONStr;
}

Json Parse(const std::string& a_oJSONStr) {
    return Json::parse(a_oJSONStr, nullptr, /*allow_exceptions=*/false);
}

// The record is the game's own, but a damaged save may hold anything: what cannot be read is no claim.
STClaims ReadClaims() {
    STClaims stClaims;
    if (const Json oFirst = Parse(UserInfo().PostItemsClaim()); oFirst.is_object()) {
        stClaims.m_oClaimant = TextOf(oFirst, KEY_CLAIMANT);
        if (std::optional<STClaim> oClaim = ReadClaim(oFirst)) {
            stClaims.m_oClaims.push_back(std::move(*oClaim));
        }
    }
    if (const Json oFurther = Parse(UserInfo().FurtherPostItemsClaims()); oFurther.is_array()) {
        for (const Json& oEntry : oFurther) {
            if (std::optional<STClaim> oClaim = ReadClaim(oEntry)) {
                stClaims.m_oClaims.push_back(std::move(*oClaim));
            }
        }
    }
    return stClaims;
}

void WriteClaims(const STClaims& a_stClaims) {
    Json oFirst = {{KEY_CLAIMANT, a_stClaims.m_oClaimant}};
    Json oFurther = Json::array();
    for (std::size_t i = 0; i < a_stClaims.m_oClaims.size(); ++i) {
        WriteClaim(a_stClaims.m_oClaims[i], i == 0 ? oFirst : oFurther.emplace_back(Json::object()));
    }
    UserInfo().SetPostItemsClaim(oFirst.dump());
    UserInfo().SetFurtherPostItemsClaims(oFurther.empty() ? "" : oFurther.dump());
}

bool IsLanded(const RawJson& a_oNode, const std::string& a_oClaimant, const STClaim& a_stClaim) {
    const auto oClaims = a_oNode.find(KEY_CLAIMS);
    if (oClaims == a_oNode.end() || !oClaims->is_object()) {
        return false;
    }
    const auto oTag = oClaims->find(a_oClaimant);
    return oTag != oClaims->end() && oTag->is_string() && *oTag == a_stClaim.m_oTag;
}

// In memory. The ads go once the grant has been saved.
void AddGift(const STItemInfo& a_stItemInfo) {
    if (a_stItemInfo.m_eItemKinds == EItemKinds::NON_CONSUMABLE_REMOVE_ADS) {
        CCommonUserInfoStorage::Inst().UserInfo().SetIsRemoveAds(true);
    } else if (a_stItemInfo.m_eItemKinds == EItemKinds::GOODS_COINS) {
        CUserInfoStorage::Inst().AddNumCoins(a_stItemInfo.m_nNumItems);
    } else {
        CUserInfoStorage::Inst().AddNumItems(a_stItemInfo.m_eItemKinds, a_stItemInfo.m_nNumItems);
    }
}

// The user record alone, or with the common record when the grant removes the ads, as one change. When the
// save fails, the records in memory are as they were.
bool SaveRecords(STPlayerRecords a_stPrev, bool a_bIsAdsRemoved = false) {
    if (a_bIsAdsRemoved ? SavePlayerRecords() : CUserInfoStorage::Inst().SaveUserInfo()) {
        return true;
    }
    std::move(a_stPrev).Install();
    return false;
}

// Grants the claim, and takes it out of the claims under way. What an earlier build granted is taken out of
// the node with the next claim, and is not granted again.
bool Grant(STClaims& a_stClaims, std::vector<STClaim>::iterator a_oClaim) {
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    bool bIsGranted = false;
    for (const Json& oItem : a_oClaim->m_oItems) {
        if (const auto oGift = ReadPostItem(RawJson(oItem)); std::holds_alternative<STItemInfo>(oGift)) {
            AddGift(std::get<STItemInfo>(oGift));
            bIsGranted = true;
        }
    }
    a_stClaims.m_oClaims.erase(a_oClaim);
    WriteClaims(a_stClaims);
    UserInfo().SetGrantedPostItems("");
    const bool bIsAdsRemoved =
        CCommonUserInfoStorage::Inst().UserInfo().IsRemoveAds() && !stPrev.m_oCommonUserInfo.IsRemoveAds();
    if (!SaveRecords(std::move(stPrev), bIsAdsRemoved)) {
        return false;
    }
    if (bIsAdsRemoved) {
        RemoveAds();
    }
    return bIsGranted;
}

// The claim of the account that is signed in. The node of another account tells nothing of a claim, which
// waits until its own account signs in again. A claim of an earlier build that kept no account is settled by
// the node of whichever account restores first.
std::vector<STClaim>::iterator OwnClaim(STClaims& a_stClaims) {
    return std::ranges::find_if(a_stClaims.m_oClaims, [](const STClaim& a_stClaim) {
        return a_stClaim.m_oAccount.empty() || a_stClaim.m_oAccount == CFirebaseManager::Inst().UserID();
    });
}

// While the node holds the text that the claim was made on, the claim's write may still land, late. A claim
// of an earlier build, or a damaged one, cannot tell.
bool MayYetLand(const std::string& a_oJSONStr, const STClaim& a_stClaim) {
    return !a_stClaim.m_oWriteJSONStr.empty() && a_stClaim.m_oReadDigest == CFunc::DigestOf(a_oJSONStr);
}

struct STSettling {
    bool m_bIsGranted = false;
    // The account's claim stays under way: it has not landed yet, or its grant could not be saved.
    bool m_bIsWaiting = false;
    // The write to send again, the same, while it may yet land, and the claim's tag.
    std::optional<std::string> m_oResendJSONStr;
    std::string m_oTag;
};

// Settles the claim under way of the account that is signed in by its node's text: granted when it landed,
// dropped once the node has moved on without it, and otherwise left waiting. Other accounts' claims wait.
STSettling Settle(const std::string& a_oJSONStr, const RawJson& a_oNode) {
    STClaims stClaims = ReadClaims();
    const auto oClaim = OwnClaim(stClaims);
    if (oClaim == stClaims.m_oClaims.end()) {
        return {};
    }
    if (IsLanded(a_oNode, stClaims.m_oClaimant, *oClaim)) {
        const bool bIsGranted = Grant(stClaims, oClaim);
        STClaims stLeft = ReadClaims();
        return {bIsGranted, OwnClaim(stLeft) != stLeft.m_oClaims.end()};
    }
    if (MayYetLand(a_oJSONStr, *oClaim)) {
        return {.m_bIsWaiting = true, .m_oResendJSONStr = oClaim->m_oWriteJSONStr, .m_oTag = oClaim->m_oTag};
    }
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    stClaims.m_oClaims.erase(oClaim);
    WriteClaims(stClaims);
    return {.m_bIsWaiting = !SaveRecords(std::move(stPrev))};
}

// How often each entry is marked as granted by an earlier build.
std::unordered_map<std::string, int> ReadMark() {
    std::unordered_map<std::string, int> oCounts;
    const std::string oMark = UserInfo().GrantedPostItems();
    const std::optional<Json> oList = ReadJSONList(oMark);
    if (!oList) {
        engine::Log(
            engine::LogType::kError,
            "The player record's list of posted items already granted cannot be read, and is dropped: " +
                QuoteText(oMark));
        return oCounts;
    }
    for (const Json& oEntry : *oList) {
        ++oCounts[oEntry.dump()];
    }
    return oCounts;
}

struct STSorting {
    RawJson m_oKept = RawJson::array();
    Json m_oClaimed = Json::array();
    // Claimed too, but granted by an earlier build.
    int m_nNumMarked = 0;
};

STSorting SortEntries(RawJson& a_oEntries) {
    STSorting stSorting;
    std::unordered_map<std::string, int> oMarked = ReadMark();
    CPostItemRefusals oRefusals;
    for (RawJson& oEntry : a_oEntries) {
        if (int& nNumMarks = oMarked[PostItemKey(oEntry)]; nNumMarks > 0) {
            --nNumMarks;
            ++stSorting.m_nNumMarked;
        } else if (const auto oGift = ReadPostItem(oEntry); std::holds_alternative<STItemInfo>(oGift)) {
            stSorting.m_oClaimed.push_back(Json(oEntry));
        } else {
            oRefusals.Add(oEntry, std::get<std::string>(oGift));
            stSorting.m_oKept.push_back(std::move(oEntry));
        }
    }
    return stSorting;
}

// The signed-in account's claim, after those of other accounts that wait. None when there is nothing to
// claim, or the claim cannot be saved.
STPostItemsClaim Claim(const std::string& a_oJSONStr, RawJson a_oNode) {
    RawJson& oEntries = a_oNode[KEY_POST_ITEMS_ROOT];
    STSorting stSorting = SortEntries(oEntries);
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    if (stSorting.m_oClaimed.empty() && stSorting.m_nNumMarked == 0) {
        // What the mark still holds has left the node.
        if (!UserInfo().GrantedPostItems().empty()) {
            UserInfo().SetGrantedPostItems("");
            SaveRecords(std::move(stPrev));
        }
        return {};
    }
    STClaims stClaims = ReadClaims();
    stClaims.m_oClaimant = stClaims.m_oClaimant.empty() ? MakeTag() : stClaims.m_oClaimant;
    STClaim& stClaim = stClaims.m_oClaims.emplace_back(STClaim{MakeTag(), std::move(stSorting.m_oClaimed),
                                                               CFirebaseManager::Inst().UserID(),
                                                               CFunc::DigestOf(a_oJSONStr), ""});
    oEntries = std::move(stSorting.m_oKept);
    if (!a_oNode.contains(KEY_CLAIMS) || !a_oNode[KEY_CLAIMS].is_object()) {
        a_oNode[KEY_CLAIMS] = RawJson::object();
    }
    a_oNode[KEY_CLAIMS][stClaims.m_oClaimant] = stClaim.m_oTag;
    stClaim.m_oWriteJSONStr = a_oNode.dump();
    WriteClaims(stClaims);
    if (!SaveRecords(std::move(stPrev))) {
        return {};
    }
    return {.m_oNodeJSONStr = stClaim.m_oWriteJSONStr, .m_oTag = stClaim.m_oTag};
}

}  // namespace

STPostItemsClaim ClaimPostItems(const std::string& a_oJSONStr) {
    const std::optional<RawJson> oNode = ReadPostItemsNode(a_oJSONStr);
    if (!oNode) {
        return {};
    }
    STSettling stSettling = Settle(a_oJSONStr, *oNode);
    STPostItemsClaim stClaim =
        stSettling.m_bIsWaiting ? STPostItemsClaim{.m_oNodeJSONStr = std::move(stSettling.m_oResendJSONStr),
                                                   .m_oTag = std::move(stSettling.m_oTag)}
                                : Claim(a_oJSONStr, *oNode);
    stClaim.m_bIsGranted = stSettling.m_bIsGranted;
    return stClaim;
}

bool SettlePostItemsClaim(const std::string& a_oJSONStr) {
    const std::optional<RawJson> oNode = ReadPostItemsNode(a_oJSONStr);
    return oNode && Settle(a_oJSONStr, *oNode).m_bIsGranted;
}

bool GrantPostItemsClaim(const std::string& a_oTag) {
    STClaims stClaims = ReadClaims();
    const auto oClaim = std::ranges::find(stClaims.m_oClaims, a_oTag, &STClaim::m_oTag);
    return oClaim != stClaims.m_oClaims.end() && Grant(stClaims, oClaim);
}

void KeepPostItemsClaim(CUserInfo& a_oTakenUserInfo) {
    a_oTakenUserInfo.SetPostItemsClaim(UserInfo().PostItemsClaim());
    a_oTakenUserInfo.SetFurtherPostItemsClaims(UserInfo().FurtherPostItemsClaims());
}

}  // namespace Func
