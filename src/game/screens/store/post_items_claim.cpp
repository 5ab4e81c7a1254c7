#include "game/screens/store/post_items_claim.h"

#include <cstdint>
#include <random>
#include <unordered_map>

#include <fmt/core.h>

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

// The player record's part: the phone's name among the claims, and while a claim is under way its tag, the
// entries that it claims, the account whose node it was made on, the digest of the node's text as it was
// read, and the text that the write is to put in its place. A claim of an earlier build has no account, no
// digest and no text to write.
struct STClaim {
    std::string m_oClaimant;
    std::string m_oTag;
    Json m_oItems = Json::array();
    std::string m_oAccount;
    std::string m_oReadDigest;
    std::string m_oWriteJSONStr;

    bool IsUnderWay() const { return !m_oTag.empty(); }
};

// 64-bit FNV-1a: it tells whether the node still holds the text that a claim was made on, without keeping the
// text, which may be long.
std::string DigestOf(std::string_view a_oText) {
    std::uint64_t nDigest = 0xcbf29ce484222325;
    for (const char nLetter : a_oText) {
        nDigest = (nDigest ^ static_cast<unsigned char>(nLetter)) * 0x100000001b3;
    }
    return fmt::format("{:016x}", nDigest);
}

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

// The record is the game's own, but a damaged save may hold anything: what cannot be read is no claim.
STClaim ReadClaim() {
    const Json oClaim = Json::parse(UserInfo().PostItemsClaim(), nullptr, /*allow_exceptions=*/false);
    STClaim stClaim;
    if (oClaim.is_object()) {
        stClaim.m_oClaimant = TextOf(oClaim, KEY_CLAIMANT);
        stClaim.m_oTag = TextOf(oClaim, KEY_TAG);
        stClaim.m_oAccount = TextOf(oClaim, KEY_ACCOUNT);
        stClaim.m_oReadDigest = TextOf(oClaim, KEY_READ);
        stClaim.m_oWriteJSONStr = TextOf(oClaim, KEY_WRITE);
        if (const auto oItems = oClaim.find(KEY_ITEMS); oItems != oClaim.end() && oItems->is_array()) {
            stClaim.m_oItems = *oItems;
        }
    }
    return stClaim;
}

void WriteClaim(const STClaim& a_stClaim) {
    Json oClaim = {{KEY_CLAIMANT, a_stClaim.m_oClaimant}};
    if (a_stClaim.IsUnderWay()) {
        oClaim[KEY_TAG] = a_stClaim.m_oTag;
        oClaim[KEY_ITEMS] = a_stClaim.m_oItems;
        oClaim[KEY_ACCOUNT] = a_stClaim.m_oAccount;
        oClaim[KEY_READ] = a_stClaim.m_oReadDigest;
        oClaim[KEY_WRITE] = a_stClaim.m_oWriteJSONStr;
    }
    UserInfo().SetPostItemsClaim(oClaim.dump());
}

bool IsLanded(const RawJson& a_oNode, const STClaim& a_stClaim) {
    const auto oClaims = a_oNode.find(KEY_CLAIMS);
    if (oClaims == a_oNode.end() || !oClaims->is_object()) {
        return false;
    }
    const auto oTag = oClaims->find(a_stClaim.m_oClaimant);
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

// What an earlier build granted is taken out of the node with the next claim, and is not granted again.
bool Grant(STClaim a_stClaim) {
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    bool bIsGranted = false;
    for (const Json& oItem : a_stClaim.m_oItems) {
        if (const auto oGift = ReadPostItem(RawJson(oItem)); std::holds_alternative<STItemInfo>(oGift)) {
            AddGift(std::get<STItemInfo>(oGift));
            bIsGranted = true;
        }
    }
    a_stClaim.m_oTag.clear();
    WriteClaim(a_stClaim);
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

// The node of another account tells nothing of the claim, which waits until its own account signs in again.
bool IsOwnAccount(const STClaim& a_stClaim) {
    return a_stClaim.m_oAccount.empty() || a_stClaim.m_oAccount == CFirebaseManager::Inst().UserID();
}

// While the node holds the text that the claim was made on, the claim's write may still land, late. A claim
// of an earlier build, or a damaged one, cannot tell.
bool MayYetLand(const std::string& a_oJSONStr, const STClaim& a_stClaim) {
    return !a_stClaim.m_oWriteJSONStr.empty() && a_stClaim.m_oReadDigest == DigestOf(a_oJSONStr);
}

struct STSettling {
    bool m_bIsGranted = false;
    // The claim stays under way: it has not landed yet, or its grant could not be saved.
    bool m_bIsWaiting = false;
    // The write to send again, the same, while it may yet land.
    std::optional<std::string> m_oResendJSONStr;
};

// Settles the claim under way by the node's text: granted when it landed, dropped once the node has moved on
// without it, and otherwise left waiting.
STSettling Settle(const std::string& a_oJSONStr, const RawJson& a_oNode) {
    STClaim stClaim = ReadClaim();
    if (!stClaim.IsUnderWay()) {
        return {};
    }
    if (!IsOwnAccount(stClaim)) {
        return {.m_bIsWaiting = true};
    }
    if (IsLanded(a_oNode, stClaim)) {
        const bool bIsGranted = Grant(stClaim);
        return {bIsGranted, ReadClaim().IsUnderWay()};
    }
    if (MayYetLand(a_oJSONStr, stClaim)) {
        return {.m_bIsWaiting = true, .m_oResendJSONStr = stClaim.m_oWriteJSONStr};
    }
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    stClaim.m_oTag.clear();
    WriteClaim(stClaim);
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

// None when there is nothing to claim, or the claim cannot be saved.
std::optional<std::string> Claim(const std::string& a_oJSONStr, RawJson a_oNode) {
    RawJson& oEntries = a_oNode[KEY_POST_ITEMS_ROOT];
    STSorting stSorting = SortEntries(oEntries);
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    if (stSorting.m_oClaimed.empty() && stSorting.m_nNumMarked == 0) {
        // What the mark still holds has left the node.
        if (!UserInfo().GrantedPostItems().empty()) {
            UserInfo().SetGrantedPostItems("");
            SaveRecords(std::move(stPrev));
        }
        return std::nullopt;
    }
    STClaim stClaim = ReadClaim();
    stClaim.m_oClaimant = stClaim.m_oClaimant.empty() ? MakeTag() : stClaim.m_oClaimant;
    stClaim.m_oTag = MakeTag();
    stClaim.m_oItems = std::move(stSorting.m_oClaimed);
    stClaim.m_oAccount = CFirebaseManager::Inst().UserID();
    stClaim.m_oReadDigest = DigestOf(a_oJSONStr);
    oEntries = std::move(stSorting.m_oKept);
    if (!a_oNode.contains(KEY_CLAIMS) || !a_oNode[KEY_CLAIMS].is_object()) {
        a_oNode[KEY_CLAIMS] = RawJson::object();
    }
    a_oNode[KEY_CLAIMS][stClaim.m_oClaimant] = stClaim.m_oTag;
    stClaim.m_oWriteJSONStr = a_oNode.dump();
    WriteClaim(stClaim);
    if (!SaveRecords(std::move(stPrev))) {
        return std::nullopt;
    }
    return stClaim.m_oWriteJSONStr;
}

}  // namespace

STPostItemsClaim ClaimPostItems(const std::string& a_oJSONStr) {
    const std::optional<RawJson> oNode = ReadPostItemsNode(a_oJSONStr);
    if (!oNode) {
        return {};
    }
    STSettling stSettling = Settle(a_oJSONStr, *oNode);
    if (stSettling.m_bIsWaiting) {
        return {std::move(stSettling.m_oResendJSONStr), stSettling.m_bIsGranted};
    }
    return {Claim(a_oJSONStr, *oNode), stSettling.m_bIsGranted};
}

bool SettlePostItemsClaim(const std::string& a_oJSONStr) {
    const std::optional<RawJson> oNode = ReadPostItemsNode(a_oJSONStr);
    return oNode && Settle(a_oJSONStr, *oNode).m_bIsGranted;
}

bool GrantPostItemsClaim() {
    const STClaim stClaim = ReadClaim();
    return stClaim.IsUnderWay() && Grant(stClaim);
}

void KeepPostItemsClaim(CUserInfo& a_oTakenUserInfo) {
    a_oTakenUserInfo.SetPostItemsClaim(UserInfo().PostItemsClaim());
}

}  // namespace Func
