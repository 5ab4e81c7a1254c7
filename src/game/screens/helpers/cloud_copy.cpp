#include "game/screens/helpers/cloud_copy.h"

#include <nlohmann/json.hpp>

#include "foundation/log.h"
#include "foundation/serialization/conversions.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/player_records.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/store/post_items_claim.h"

namespace {

constexpr const char* KEY_USER_INFO = "UserInfo";
constexpr const char* KEY_GAME_INFO = "GameInfo";
constexpr const char* KEY_COMMON_APP_INFO = "CommonAppInfo";
constexpr const char* KEY_COMMON_USER_INFO = "CommonUserInfo";
constexpr const char* KEY_SAVE_DEVICE_ID = "SaveDeviceID";
constexpr const char* KEY_SAVE_TIME = "SaveTime";
constexpr std::size_t MIN_NUM_RECORD_SLOTS = 3;

// Every build writes each record with its three dictionaries first; an early progress record has nothing
// more. A copy without them was not written by the game, and taking it would wipe the player's progress.
template <class T>
T ReadRecord(const char* a_oKey, const CPackedVal& a_oVal) {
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
            throw engine::Error(CFunc::Format("{0} holds {1} of {2}", KEY_USER_INFO, a_nCount, a_oName));
        }
    };
    oRefuse(CUserInfo::KEY_NUM_COINS, a_oUserInfo.NumCoins());
    oRefuse(CUserInfo::KEY_NUM_SALE_COINS, a_oUserInfo.NumSaleCoins());
    for (const auto& [oName, nCount] : a_oUserInfo.m_oNumItemsDict) {
        oRefuse(oName, nCount);
    }
}

std::optional<STPlayerRecords> TryDecode(const std::string& a_oJSONStr) {
    try {
        const auto oCopy = nlohmann::json::parse(a_oJSONStr);
        const auto oText = [&](const char* a_oKey) { return oCopy.at(a_oKey).get<std::string>(); };
        STPlayerRecords stCopy{
            ReadRecord<CUserInfo>(KEY_USER_INFO, Packing::FromJSON(oText(KEY_USER_INFO))),
            ReadRecord<CGameInfo>(KEY_GAME_INFO,
                                  Packing::FromMsgPack(Packing::FromBase64(oText(KEY_GAME_INFO)))),
            ReadRecord<CCommonUserInfo>(KEY_COMMON_USER_INFO,
                                        Packing::FromJSON(oText(KEY_COMMON_USER_INFO)))};
        RefuseNegativeCounts(stCopy.m_oUserInfo);
        return stCopy;
    } catch (const std::exception& oError) {
        CFunc::ShowLogWarning("The cloud copy cannot be read: {0}", oError.what());
        return std::nullopt;
    }
}

// Whoever posts an item may well write its count as a number.
std::string TextOf(const nlohmann::json& a_oItem, const char* a_oKey) {
    const auto oField = a_oItem.find(a_oKey);
    if (oField == a_oItem.end()) {
        return "";
    }
    return oField->is_string() ? oField->get<std::string>() : oField->is_number() ? oField->dump() : "";
}

}  // namespace

namespace Func {

std::string MakeCloudCopy() {
    // What this phone owes its copies is its own business.
    CUserInfo oUserInfo = CUserInfoStorage::Inst().UserInfo();
    oUserInfo.SetOwedCloudCopies("");
    const CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    return nlohmann::ordered_json{
        {KEY_USER_INFO, CExtension::ExToMsgPackJSONStr(oUserInfo)},
        {KEY_GAME_INFO, CExtension::ExToMsgPackBase64Str(CGameInfoStorage::Inst().GameInfo())},
        {KEY_COMMON_APP_INFO, CExtension::ExToMsgPackJSONStr(oAppInfo)},
        {KEY_COMMON_USER_INFO, CExtension::ExToMsgPackJSONStr(CCommonUserInfoStorage::Inst().UserInfo())},
        {KEY_SAVE_DEVICE_ID, oAppInfo.DeviceID()},
        {KEY_SAVE_TIME, CExtension::ExToLongStr(CAccess::Now())}}
        .dump();
}

bool IsOwnCloudCopy(const std::string& a_oJSONStr) {
    if (a_oJSONStr.empty()) {
        return true;
    }
    const auto oCopy = nlohmann::json::parse(a_oJSONStr, nullptr, /*allow_exceptions=*/false);
    const CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    const auto oSaver = oCopy.is_object() ? oCopy.find(KEY_SAVE_DEVICE_ID) : oCopy.end();
    return oCopy.is_null() ||
           (oAppInfo.IsKnownDeviceID() && oSaver != oCopy.end() && *oSaver == oAppInfo.DeviceID());
}

bool ApplyCloudCopy(const std::string& a_oJSONStr) {
    std::optional<STPlayerRecords> oCopy = TryDecode(a_oJSONStr);
    if (!oCopy) {
        return false;
    }
    STPlayerRecords stPrev = STPlayerRecords::Copy();
    KeepPostItemsClaim(oCopy->m_oUserInfo);
    // The player has chosen this copy over what the phone held, and so over what its copies were owed.
    oCopy->m_oUserInfo.SetOwedCloudCopies("");
    std::move(*oCopy).Install();
    if (!SavePlayerRecords(/*a_bIsWithGameInfo=*/true)) {
        std::move(stPrev).Install();
        return false;
    }
    if (CCommonUserInfoStorage::Inst().UserInfo().IsRemoveAds()) {
        RemoveAds();
    }
    return true;
}

}  // namespace Func

namespace Extension {

std::vector<STPostItemInfo> ExJSONStrToPostItemInfos(const std::string& a_oSender) {
    const auto oPost = nlohmann::json::parse(a_oSender, nullptr, /*allow_exceptions=*/false);
    std::vector<STPostItemInfo> oInfoList;
    if (!oPost.is_object()) {
        return oInfoList;
    }
    const auto oRoot = oPost.find("Root");
    if (oRoot != oPost.end() && oRoot->is_array()) {
        for (const nlohmann::json& oItem : *oRoot) {
            oInfoList.push_back(oItem.is_object() ? STPostItemInfo{TextOf(oItem, "m_oNumItems"),
                                                                   TextOf(oItem, "m_oItemType"),
                                                                   TextOf(oItem, "m_oItemKinds")}
                                                  : STPostItemInfo{});
        }
    }
    return oInfoList;
}

}  // namespace Extension
