#include "game/screens/store/post_items_claim.h"

#include <random>
#include <unordered_map>

#include <fmt/core.h>

#include "framework/data/common/common_user_info_storage.h"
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

// The player record's part: the phone's name among the claims, and while a claim is under way its tag and
// the entries that it claims.
struct STClaim {
    std::string m_oClaimant;
    std::string m_oTag;
    Json m_oItems = Json::array();

    bool IsUnderWay() const { return !m_oTag.empty(); }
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

// The record is the game's own, but a damaged save may hold anything: what cannot be read is no claim.
STClaim ReadClaim() {
    const Json oClaim = Json::parse(UserInfo().PostItemsClaim(), nullptr, /*allow_exceptions=*/false);
    STClaim stClaim;
    if (oClaim.is_object()) {
        stClaim.m_oClaimant = TextOf(oClaim, KEY_CLAIMANT);
        stClaim.m_oTag = TextOf(oClaim, KEY_TAG);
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

// Tells whether it granted. A claim whose save fails stays under way.
bool Settle(const RawJson& a_oNode) {
    STClaim stClaim = ReadClaim();
    if (!stClaim.IsUnderWay()) {
        return false;
    }
    if (IsLanded(a_oNode, stClaim)) {
        return Grant(stClaim);
    }
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    stClaim.m_oTag.clear();
    WriteClaim(stClaim);
    SaveRecords(std::move(stPrev));
    return false;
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
std::optional<std::string> Claim(RawJson a_oNode) {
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
    WriteClaim(stClaim);
    if (!SaveRecords(std::move(stPrev))) {
        return std::nullopt;
    }
    oEntries = std::move(stSorting.m_oKept);
    if (!a_oNode.contains(KEY_CLAIMS) || !a_oNode[KEY_CLAIMS].is_object()) {
        a_oNode[KEY_CLAIMS] = RawJson::object();
    }
    a_oNode[KEY_CLAIMS][stClaim.m_oClaimant] = stClaim.m_oTag;
    return a_oNode.dump();
}

}  // namespace

STPostItemsClaim ClaimPostItems(const std::string& a_oJSONStr) {
    const std::optional<RawJson> oNode = ReadPostItemsNode(a_oJSONStr);
    if (!oNode) {
        return {};
    }
    const bool bIsGranted = Settle(*oNode);
    if (ReadClaim().IsUnderWay()) {
        return {std::nullopt, bIsGranted};
    }
    return {Claim(*oNode), bIsGranted};
}

bool SettlePostItemsClaim(const std::string& a_oJSONStr) {
    const std::optional<RawJson> oNode = ReadPostItemsNode(a_oJSONStr);
    return oNode && Settle(*oNode);
}

bool GrantPostItemsClaim() {
    const STClaim stClaim = ReadClaim();
    return stClaim.IsUnderWay() && Grant(stClaim);
}

void KeepPostItemsClaim(CUserInfo& a_oTakenUserInfo) {
    a_oTakenUserInfo.SetPostItemsClaim(UserInfo().PostItemsClaim());
}

}  // namespace Func
