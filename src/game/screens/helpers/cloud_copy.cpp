#include "game/screens/helpers/cloud_copy.h"

#include <nlohmann/json.hpp>

#include "foundation/log.h"
#include "foundation/serialization/conversions.h"
#include "foundation/values/text.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/purchase_flows.h"

namespace {

constexpr const char* KEY_USER_INFO = "UserInfo";
constexpr const char* KEY_GAME_INFO = "GameInfo";
constexpr const char* KEY_COMMON_APP_INFO = "CommonAppInfo";
constexpr const char* KEY_COMMON_USER_INFO = "CommonUserInfo";

struct STCloudCopy {
    CUserInfo m_oUserInfo;
    CGameInfo m_oGameInfo;
    CCommonUserInfo m_oCommonUserInfo;
};

std::optional<STCloudCopy> TryDecode(const std::string& a_oJSONStr) {
    try {
        const auto oCopy = nlohmann::json::parse(a_oJSONStr);
        const auto oText = [&](const char* a_oKey) { return oCopy.at(a_oKey).get<std::string>(); };
        return STCloudCopy{CExtension::ExMsgPackJSONStrToObj<CUserInfo>(oText(KEY_USER_INFO)),
                           CExtension::ExMsgPackBase64StrToObj<CGameInfo>(oText(KEY_GAME_INFO)),
                           CExtension::ExMsgPackJSONStrToObj<CCommonUserInfo>(oText(KEY_COMMON_USER_INFO))};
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
    return nlohmann::ordered_json{
        {KEY_USER_INFO, CExtension::ExToMsgPackJSONStr(CUserInfoStorage::Inst().UserInfo())},
        {KEY_GAME_INFO, CExtension::ExToMsgPackBase64Str(CGameInfoStorage::Inst().GameInfo())},
        {KEY_COMMON_APP_INFO, CExtension::ExToMsgPackJSONStr(CCommonAppInfoStorage::Inst().AppInfo())},
        {KEY_COMMON_USER_INFO, CExtension::ExToMsgPackJSONStr(CCommonUserInfoStorage::Inst().UserInfo())}}
        .dump();
}

bool ApplyCloudCopy(const std::string& a_oJSONStr) {
    std::optional<STCloudCopy> oCopy = TryDecode(a_oJSONStr);
    if (!oCopy) {
        return false;
    }
    CUserInfoStorage::Inst().UserInfo() = std::move(oCopy->m_oUserInfo);
    CGameInfoStorage::Inst().GameInfo() = std::move(oCopy->m_oGameInfo);
    CCommonUserInfoStorage::Inst().UserInfo() = std::move(oCopy->m_oCommonUserInfo);

    CUserInfoStorage::Inst().SaveUserInfo();
    CGameInfoStorage::Inst().SaveGameInfo();
    CCommonUserInfoStorage::Inst().SaveUserInfo();
    if (CCommonUserInfoStorage::Inst().UserInfo().IsRemoveAds()) {
        RemoveAds();
    }
    return true;
}

void AcquirePostItems(const std::vector<STPostItemInfo>& a_oPostItemInfoList) {
    for (const STPostItemInfo& stInfo : a_oPostItemInfoList) {
        const auto oNumItems = CExtension::ExToTryIntVal(stInfo.m_oNumItems);
        const auto oKinds = CExtension::ExToTryEnumVal<EItemKinds>(stInfo.m_oItemKinds);
        if (oNumItems && oKinds && CAccessExtension::ExIsValid(*oKinds)) {
            AcquireItem({*oNumItems, *oKinds});
        }
    }
}

}  // namespace Func

namespace Extension {

std::vector<STPostItemInfo> ExJSONStrToPostItemInfos(const std::string& a_oSender) {
    const auto oPost = nlohmann::json::parse(a_oSender, nullptr, /*allow_exceptions=*/false);
    const auto oRoot = oPost.find("Root");
    std::vector<STPostItemInfo> oInfoList;
    if (oRoot != oPost.end() && oRoot->is_array()) {
        for (const nlohmann::json& oItem : *oRoot) {
            oInfoList.push_back(
                {TextOf(oItem, "m_oNumItems"), TextOf(oItem, "m_oItemType"), TextOf(oItem, "m_oItemKinds")});
        }
    }
    return oInfoList;
}

}  // namespace Extension
