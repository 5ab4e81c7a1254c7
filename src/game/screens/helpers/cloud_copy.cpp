/*
 * Packs the player's records into one JSON text for the cloud, and puts such a text back in their
 * place. A CCloudCopy is the parsed form: its digest, its text members and the purchases it holds.
 * Applying one decodes and checks every needed record first, then merges in this phone's own
 * notes, installs the result and saves it, going back to the previous records if the save fails.
 * The last function reads posted items, which come as JSON too.
 */
#include "game/screens/helpers/cloud_copy.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/log.h"
#include "foundation/serialization/conversions.h"
#include "foundation/values/digest.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/player_records.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy_keys.h"
#include "game/screens/helpers/cloud_copy_source.h"
#include "game/screens/helpers/owed_cloud_copy.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/store/post_items_claim.h"

namespace {

using Json = nlohmann::json;
using namespace KDefine;

constexpr std::size_t MIN_NUM_RECORD_SLOTS = 3;

// Every build writes each record with its three dictionaries first; an early progress record has nothing
// more. A copy without them was not written by the game, and taking it would wipe the player's progress.
template <class T>
T ReadRecord(const char* a_oKey, const CPackedVal& a_oVal) {
    // An array of two slots is refused and one of three passes. Nil skips the check and is left to
    // the unpacking.
    if (!a_oVal.IsNil() && a_oVal.AsArray().size() < MIN_NUM_RECORD_SLOTS) {
        throw engine::Error(
            CFunc::Format("{0} lacks the dictionaries that every record begins with", a_oKey));
    }
    return Packing::UnpackRoot<T>(a_oVal);
}

// What the player owns never falls below 0, so no build writes a count below it.
void RefuseNegativeCounts(const CUserInfo& a_oUserInfo) {
    const auto oRefuse = [](std::string_view a_oName, int a_nCount) {
        if (a_nCount < 0) {
            throw engine::Error(
                CFunc::Format("{0} holds {1} of {2}", G_KEY_COPY_USER_INFO, a_nCount, a_oName));
        }
    };
    oRefuse(CUserInfo::KEY_NUM_COINS, a_oUserInfo.NumCoins());
    oRefuse(CUserInfo::KEY_NUM_SALE_COINS, a_oUserInfo.NumSaleCoins());
    // The two coin counts have their own fields, and all other goods are in this dictionary. A
    // count of 0 passes.
    for (const auto& [oName, nCount] : a_oUserInfo.m_oNumItemsDict) {
        oRefuse(oName, nCount);
    }
}

std::string RequireMember(const Func::CCloudCopy& a_oCopy, const char* a_oKey) {
    std::optional<std::string> oText = a_oCopy.Member(a_oKey);
    if (!oText) {
        // A member that is there but is not a string fails as well, because the constructor keeps
        // strings only.
        throw engine::Error(CFunc::Format("it has no text under {0}", a_oKey));
    }
    return *std::move(oText);
}

std::optional<STPlayerRecords> TryDecode(const Func::CCloudCopy& a_oCopy) {
    try {
        // The braces evaluate in order, so the warning names the first record that fails. Nothing
        // is installed yet: whatever throws here leaves the player's records as they are. The app
        // info in the copy is not among the records taken.
        STPlayerRecords stCopy{
            ReadRecord<CUserInfo>(G_KEY_COPY_USER_INFO,
                                  Packing::FromJSON(RequireMember(a_oCopy, G_KEY_COPY_USER_INFO))),
            ReadRecord<CGameInfo>(G_KEY_COPY_GAME_INFO, Packing::FromMsgPack(Packing::FromBase64(
                                                            RequireMember(a_oCopy, G_KEY_COPY_GAME_INFO)))),
            ReadRecord<CCommonUserInfo>(
                G_KEY_COPY_COMMON_USER_INFO,
                Packing::FromJSON(RequireMember(a_oCopy, G_KEY_COPY_COMMON_USER_INFO)))};
        RefuseNegativeCounts(stCopy.m_oUserInfo);
        return stCopy;
    } catch (const std::exception& oError) {
        CFunc::ShowLogWarning("The cloud copy cannot be read: {0}", oError.what());
        return std::nullopt;
    }
}

// What belongs to the phone and not to the progress stays out of the copy, and stays on the phone.
void ClearPhonesOwn(CUserInfo& a_oUserInfo) {
    // The marks of granted purchases are not cleared: they travel with the copy and are merged on
    // the phone that takes it.
    a_oUserInfo.SetOwedPurchases("");
    a_oUserInfo.SetCloudCopySource("");
    a_oUserInfo.SetHeldPurchases("");
    a_oUserInfo.SetOwedCloudCopies("");
    a_oUserInfo.SetLoadedCloudCopy("");
}

// The store hands a purchase back until it is confirmed, and this phone's marks tell which of those it has
// granted already; the copy's fill in the products that this phone never granted.
std::string MergedGrantedPurchases(const std::string& a_oTaken, const std::string& a_oOwn) {
    Json oMerged = Json::parse(a_oTaken, nullptr, /*allow_exceptions=*/false);
    const Json oOwn = Json::parse(a_oOwn, nullptr, /*allow_exceptions=*/false);
    if (!oOwn.is_object()) {
        return oMerged.is_object() ? a_oTaken : "";
    }
    if (!oMerged.is_object()) {
        return a_oOwn;
    }
    // This phone's value wins where both have the key: {"a":1,"b":2} taken with {"b":3} of its own
    // gives {"a":1,"b":3}. If only one side is an object, that side is used alone, and if neither
    // is, the result is empty.
    oMerged.update(oOwn);
    return oMerged.dump();
}

void KeepPhonesOwn(CUserInfo& a_oTaken) {
    // Read from the storage, so this has to run while the phone's previous record is still
    // installed.
    const CUserInfo& oOwn = CUserInfoStorage::Inst().UserInfo();
    Func::KeepPostItemsClaim(a_oTaken);
    a_oTaken.SetGrantedPurchases(
        MergedGrantedPurchases(a_oTaken.GrantedPurchases(), oOwn.GrantedPurchases()));
    a_oTaken.SetOwedPurchases(oOwn.OwedPurchases());
    a_oTaken.SetCloudCopySource(oOwn.CloudCopySource());
    // Held purchases are not kept in the record; ApplyCloudCopy hands those of the copy to
    // CarryOwedPurchases instead.
    a_oTaken.SetHeldPurchases("");
    a_oTaken.SetOwedCloudCopies(oOwn.OwedCloudCopies());
    a_oTaken.SetLoadedCloudCopy(oOwn.LoadedCloudCopy());
}

// The names in a list of them, each once; what is not a name is passed over.
void AddNames(std::vector<std::string>& a_oNameList, const Json& a_oList) {
    for (const Json& oName : a_oList.is_array() ? a_oList : Json::array()) {
        // The list is filled by several calls, so a name that an earlier one added is not repeated
        // either.
        if (oName.is_string() && !oName.get<std::string>().empty() &&
            std::ranges::find(a_oNameList, oName.get<std::string>()) == a_oNameList.end()) {
            a_oNameList.push_back(oName.get<std::string>());
        }
    }
}

// Whoever posts an item may well write its count as a number.
std::string TextOf(const Json& a_oItem, const char* a_oKey) {
    const auto oField = a_oItem.find(a_oKey);
    if (oField == a_oItem.end()) {
        return "";
    }
    // A count of 5 becomes "5", the same as the string "5". Any other type, such as a boolean,
    // gives an empty text, as a missing field does.
    return oField->is_string() ? oField->get<std::string>() : oField->is_number() ? oField->dump() : "";
}

}  // namespace

namespace Func {

CCloudCopy::CCloudCopy(std::string a_oJSONStr) : m_oJSONStr(std::move(a_oJSONStr)) {
    const Json oCopy = Json::parse(m_oJSONStr, nullptr, /*allow_exceptions=*/false);
    // The members in the order of their names, and each text as it stands.
    m_oDigest = CFunc::DigestOf(oCopy.is_discarded() ? m_oJSONStr : oCopy.dump());
    if (oCopy.is_object()) {
        for (const auto& [oKey, oVal] : oCopy.items()) {
            if (oVal.is_string()) {
                m_oMemberList.emplace_back(oKey, oVal.template get<std::string>());
            }
        }
    }
    // A key can be looked up only in an object. For anything else, or without the key, AddNames
    // gets a null and adds nothing.
    const auto oHeld = oCopy.is_object() ? oCopy.find(G_KEY_COPY_PURCHASES) : oCopy.end();
    AddNames(m_oHeldPurchaseList, oHeld != oCopy.end() ? *oHeld : Json());
    ReadInnerNotes();
}

// An earlier build wrote the player record whole, with the notes that belong to the phone.
void CCloudCopy::ReadInnerNotes() {
    CUserInfo oUserInfo;
    try {
        oUserInfo =
            Packing::UnpackRoot<CUserInfo>(Packing::FromJSON(Member(G_KEY_COPY_USER_INFO).value_or("")));
    } catch (const std::exception&) {
        // A player record that cannot be read is no error at this point: the names from the outer
        // list stay, and the inner source is left empty.
        return;
    }
    m_oInnerSource = oUserInfo.CloudCopySource();
    AddNames(m_oHeldPurchaseList,
             Json::parse(oUserInfo.HeldPurchases(), nullptr, /*allow_exceptions=*/false));
    const Json oDebts = Json::parse(oUserInfo.OwedPurchases(), nullptr, /*allow_exceptions=*/false);
    for (const Json& oDebt : oDebts.is_array() ? oDebts : Json::array()) {
        // A debt that is no object, or lacks the key, becomes a null in the list, which AddNames
        // passes over.
        AddNames(m_oHeldPurchaseList,
                 Json::array({oDebt.is_object() ? oDebt.value(G_KEY_OWED_PURCHASE, Json()) : Json()}));
    }
}

std::optional<std::string> CCloudCopy::Member(const char* a_oKey) const {
    const auto oMember =
        std::ranges::find(m_oMemberList, a_oKey, &std::pair<std::string, std::string>::first);
    return oMember == m_oMemberList.end() ? std::nullopt : std::optional(oMember->second);
}

std::string CCloudCopy::SaverDeviceID() const {
    try {
        const std::optional<std::string> oAppInfo = Member(G_KEY_COPY_COMMON_APP_INFO);
        // The ID comes from the app info record inside the copy. An empty result means that the
        // record is absent or cannot be read.
        return oAppInfo ? Packing::UnpackRoot<CCommonAppInfo>(Packing::FromJSON(*oAppInfo)).DeviceID() : "";
    } catch (const std::exception&) {
        return "";
    }
}

std::string MakeCloudCopy() {
    // A copy of the record, since the next line empties fields that the phone still needs in its
    // own.
    CUserInfo oUserInfo = CUserInfoStorage::Inst().UserInfo();
    ClearPhonesOwn(oUserInfo);
    const CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    nlohmann::ordered_json oCopy{
        {G_KEY_COPY_USER_INFO, CExtension::ExToMsgPackJSONStr(oUserInfo)},
        {G_KEY_COPY_GAME_INFO, CExtension::ExToMsgPackBase64Str(CGameInfoStorage::Inst().GameInfo())},
        {G_KEY_COPY_COMMON_APP_INFO, CExtension::ExToMsgPackJSONStr(oAppInfo)},
        {G_KEY_COPY_COMMON_USER_INFO,
         CExtension::ExToMsgPackJSONStr(CCommonUserInfoStorage::Inst().UserInfo())},
        {G_KEY_COPY_SAVE_DEVICE_ID, oAppInfo.DeviceID()},
        {G_KEY_COPY_SAVE_TIME, CExtension::ExToLongStr(CAccess::Now())}};
    // The key is left out when no purchase is held, which reads back as an empty list.
    if (const std::vector<std::string> oHeldList = PurchasesInRecords(); !oHeldList.empty()) {
        oCopy[G_KEY_COPY_PURCHASES] = oHeldList;
    }
    return oCopy.dump();
}

bool ApplyCloudCopy(const CCloudCopy& a_oCopy, const std::string& a_oAccount) {
    std::optional<STPlayerRecords> oRecords = TryDecode(a_oCopy);
    if (!oRecords) {
        return false;
    }
    // Taken before anything is installed, as the way back if the save fails.
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    // This must come before the install, which replaces the record that the phone's notes are read
    // from.
    KeepPhonesOwn(oRecords->m_oUserInfo);
    std::move(*oRecords).Install();
    CarryOwedPurchases(a_oAccount, a_oCopy.HeldPurchases());
    NoteCloudCopyHeld(a_oAccount, a_oCopy);
    if (!SavePlayerRecords(/*a_bIsWithGameInfo=*/true)) {
        // Memory goes back to the records from before, so a false answer means that the copy was
        // not taken.
        std::move(stPrev).Install();
        return false;
    }
    // Acted on only once the save has succeeded, so a copy that was turned back neither removes
    // the ads nor pays out purchases.
    if (CCommonUserInfoStorage::Inst().UserInfo().IsRemoveAds()) {
        RemoveAds();
    }
    if (NumOwedPurchases(a_oAccount) > 0) {
        PayOwedCloudCopy(nullptr);
    }
    return true;
}

}  // namespace Func

namespace Extension {

std::vector<STPostItemInfo> ExJSONStrToPostItemInfos(const std::string& a_oSender) {
    const auto oPost = Json::parse(a_oSender, nullptr, /*allow_exceptions=*/false);
    std::vector<STPostItemInfo> oInfoList;
    if (!oPost.is_object()) {
        return oInfoList;
    }
    const auto oRoot = oPost.find("Root");
    if (oRoot != oPost.end() && oRoot->is_array()) {
        for (const Json& oItem : *oRoot) {
            // An entry that is no object still adds a default item, so the result has as many
            // items as the array and in the same order. A post that is not an object, or has no
            // "Root" array, gives an empty list.
            oInfoList.push_back(oItem.is_object() ? STPostItemInfo{TextOf(oItem, "m_oNumItems"),
                                                                   TextOf(oItem, "m_oItemType"),
                                                                   TextOf(oItem, "m_oItemKinds")}
                                                  : STPostItemInfo{});
        }
    }
    return oInfoList;
}

}  // namespace Extension
