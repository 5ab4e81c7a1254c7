#include "game/screens/helpers/cloud_copy.h"

#include <nlohmann/json.hpp>

#include "foundation/log.h"
#include "foundation/serialization/conversions.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "framework/services/firebase_manager.h"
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
constexpr const char* KEY_ACCOUNT = "Account";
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

// Who saved the copy and when, or null for a copy that does not say.
nlohmann::json StampOf(const nlohmann::json& a_oCopy) {
    const auto oSaver = a_oCopy.is_object() ? a_oCopy.find(KEY_SAVE_DEVICE_ID) : a_oCopy.end();
    const auto oTime = a_oCopy.is_object() ? a_oCopy.find(KEY_SAVE_TIME) : a_oCopy.end();
    if (oSaver == a_oCopy.end() || oTime == a_oCopy.end() || !oSaver->is_string() || !oTime->is_string()) {
        return nullptr;
    }
    return {{KEY_SAVE_DEVICE_ID, *oSaver}, {KEY_SAVE_TIME, *oTime}};
}

bool IsThisPhones(const nlohmann::json& a_oStamp) {
    const CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    return !a_oStamp.is_null() && oAppInfo.IsKnownDeviceID() &&
           a_oStamp.at(KEY_SAVE_DEVICE_ID) == oAppInfo.DeviceID();
}

nlohmann::json LoadedCopyOf(const std::string& a_oAccount, nlohmann::json a_oStamp) {
    a_oStamp[KEY_ACCOUNT] = a_oAccount;
    return a_oStamp;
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
    // What this phone owes its copies, and which of them it loaded, is its own business.
    CUserInfo oUserInfo = CUserInfoStorage::Inst().UserInfo();
    oUserInfo.SetOwedCloudCopies("");
    oUserInfo.SetLoadedCloudCopy("");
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
    const nlohmann::json oStamp = StampOf(oCopy);
    const auto oLoaded =
        nlohmann::json::parse(CUserInfoStorage::Inst().UserInfo().LoadedCloudCopy(), nullptr, false);
    return oCopy.is_null() || IsThisPhones(oStamp) ||
           (!oStamp.is_null() && oLoaded == LoadedCopyOf(CFirebaseManager::Inst().UserID(), oStamp));
}

bool ForgetLoadedCloudCopy(const std::string& a_oAccount) {
    CUserInfo& oUserInfo = CUserInfoStorage::Inst().UserInfo();
    const auto oLoaded = nlohmann::json::parse(oUserInfo.LoadedCloudCopy(), nullptr, false);
    const auto oAccount = oLoaded.is_object() ? oLoaded.find(KEY_ACCOUNT) : oLoaded.end();
    if (oAccount == oLoaded.end() || *oAccount != a_oAccount) {
        return false;
    }
    oUserInfo.SetLoadedCloudCopy("");
    return true;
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
    const nlohmann::json oStamp = StampOf(nlohmann::json::parse(a_oJSONStr));
    oCopy->m_oUserInfo.SetLoadedCloudCopy(
        oStamp.is_null() || IsThisPhones(oStamp)
            ? ""
            : LoadedCopyOf(CFirebaseManager::Inst().UserID(), oStamp).dump());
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
