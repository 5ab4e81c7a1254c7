#include "game/screens/store/post_items.h"

#include <climits>
#include <unordered_map>
#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "foundation/named_enum.h"
#include "foundation/values/format.h"
#include "foundation/values/text.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/item_info.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_flows.h"
#include "game/screens/helpers/purchase_flows.h"
#include "game/screens/store/store_shelf.h"
#include "platform/base/log.h"
#include "platform/base/utf8.h"

namespace {

// The node as it came keeps each entry's keys in their order, so that what is kept goes back as it was. Two
// entries are the same when they are equal with their keys sorted.
using RawJson = nlohmann::ordered_json;
using Json = nlohmann::json;

constexpr const char* KEY_ROOT = "Root";
// No posted item nests deeper, and writing out what does would take the stack.
constexpr int MAX_DEPTH = 32;
constexpr std::size_t MAX_QUOTE_LENGTH = 200;
// A long list of entries that cannot be read is quoted this far, so that the log stays readable.
constexpr int MAX_NUM_QUOTED_ENTRIES = 10;

// Whether its brackets nest deeper than MAX_DEPTH outside strings. A text that is no JSON may be judged
// either way, as the parser refuses it anyway.
bool IsTooDeep(std::string_view a_oText) {
    int nDepth = 0;
    bool bIsInString = false;
    for (std::size_t i = 0; i < a_oText.size(); ++i) {
        const char nLetter = a_oText[i];
        if (bIsInString) {
            i += nLetter == '\\' ? 1 : 0;
            bIsInString = nLetter != '"';
        } else if (nLetter == '"') {
            bIsInString = true;
        } else if ((nLetter == '[' || nLetter == '{') && ++nDepth > MAX_DEPTH) {
            return true;
        } else if (nLetter == ']' || nLetter == '}') {
            --nDepth;
        }
    }
    return false;
}

// Discarded when the text is not JSON or nests too deep.
template <class TJson>
TJson Parse(std::string_view a_oText) {
    return IsTooDeep(a_oText) ? TJson(TJson::value_t::discarded)
                              : TJson::parse(a_oText, nullptr, /*allow_exceptions=*/false);
}

// Cut at a character's start, so that what is left stays UTF-8.
std::string CutShort(std::string a_oText) {
    if (a_oText.size() <= MAX_QUOTE_LENGTH) {
        return a_oText;
    }
    std::size_t nEnd = MAX_QUOTE_LENGTH;
    while (nEnd > 0 && (static_cast<unsigned char>(a_oText[nEnd]) & 0xC0) == 0x80) {
        --nEnd;
    }
    return a_oText.substr(0, nEnd) + "…";
}

// Any bytes, quoted on one line and cut short; what is no UTF-8 text is escaped as the log does. A '<' is
// escaped too, so that the note on the screen takes none of it for markup.
std::string Quote(std::string_view a_oText) {
    std::string oEscaped;
    for (const char nLetter : a_oText) {
        oEscaped += nLetter == '"'    ? "\\\""
                    : nLetter == '\\' ? "\\\\"
                    : nLetter == '\n' ? "\\n"
                    : nLetter == '<'  ? "\\x3c"
                                      : std::string(1, nLetter);
    }
    return "\"" + CutShort(engine::Printable(oEscaped)) + "\"";
}

// A JSON value that was read is valid UTF-8 already.
std::string QuoteJSON(const RawJson& a_oJSON) {
    std::string oText;
    for (const char nLetter : a_oJSON.dump()) {
        oText += nLetter == '<' ? "\\u003c" : std::string(1, nLetter);
    }
    return CutShort(std::move(oText));
}

// Whoever posts an item may well write its count as a number.
std::optional<std::string> TextOf(const RawJson& a_oEntry, const char* a_oKey) {
    const auto oField = a_oEntry.find(a_oKey);
    if (oField == a_oEntry.end() || !(oField->is_string() || oField->is_number_integer())) {
        return std::nullopt;
    }
    return oField->is_string() ? oField->get<std::string>() : oField->dump();
}

// A member by its name or its number. NONE and MAX_VAL are no kinds of item.
std::optional<EItemKinds> ReadKinds(const std::string& a_oText) {
    const std::optional<std::int64_t> oVal = CExtension::ExToTryWholeVal(a_oText);
    for (const NamedEnum::STMember& stMember : NamedEnum::MEMBERS<EItemKinds>) {
        const auto eKinds = static_cast<EItemKinds>(stMember.m_nVal);
        if (eKinds != EItemKinds::NONE && eKinds != EItemKinds::MAX_VAL &&
            (a_oText == stMember.m_oName || oVal == stMember.m_nVal)) {
            return eKinds;
        }
    }
    return std::nullopt;
}

// What the entry grants, or why it grants nothing.
std::variant<STItemInfo, std::string> ReadGift(const RawJson& a_oEntry) {
    if (!a_oEntry.is_object()) {
        return "it is not an object";
    }
    const std::optional<std::string> oCount = TextOf(a_oEntry, "m_oNumItems");
    const std::optional<std::int64_t> oNumItems =
        oCount ? CExtension::ExToTryWholeVal(*oCount) : std::nullopt;
    if (!oNumItems || *oNumItems < 1 || *oNumItems > INT_MAX) {
        return "its m_oNumItems is not a whole number from 1 to 2147483647";
    }
    const std::optional<std::string> oKindsText = TextOf(a_oEntry, "m_oItemKinds");
    const std::optional<EItemKinds> oKinds = oKindsText ? ReadKinds(*oKindsText) : std::nullopt;
    if (!oKinds) {
        return "its m_oItemKinds names no kind of item";
    }
    return STItemInfo{static_cast<int>(*oNumItems), *oKinds};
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

void LogUnreadNode(const std::string& a_oJSONStr, std::string_view a_oReason) {
    engine::Log(engine::LogType::kError,
                CFunc::Format("The posted items cannot be read, and stay in the cloud as they are: {0}: {1}",
                              a_oReason, Quote(a_oJSONStr)));
}

// None when the text cannot be read, which is logged. No node at all, or one without a list, posts nothing.
std::optional<RawJson> ReadNode(const std::string& a_oJSONStr) {
    RawJson oRaw = a_oJSONStr.empty() ? RawJson() : Parse<RawJson>(a_oJSONStr);
    if (oRaw.is_discarded()) {
        LogUnreadNode(a_oJSONStr, "it is not JSON, or it nests too deep");
        return std::nullopt;
    }
    if (!oRaw.is_null() && !oRaw.is_object()) {
        LogUnreadNode(a_oJSONStr, "it is not an object");
        return std::nullopt;
    }
    if (!oRaw.contains(KEY_ROOT)) {
        return RawJson{{KEY_ROOT, RawJson::array()}};
    }
    if (!oRaw[KEY_ROOT].is_array()) {
        LogUnreadNode(a_oJSONStr, "its Root is not a list");
        return std::nullopt;
    }
    return oRaw;
}

// How often each entry is marked, by its text with sorted keys.
std::unordered_map<std::string, int> ReadMark(const std::string& a_oJSONStr) {
    std::unordered_map<std::string, int> oCounts;
    const Json oMark = a_oJSONStr.empty() ? Json::array() : Parse<Json>(a_oJSONStr);
    if (!oMark.is_array()) {
        engine::Log(
            engine::LogType::kError,
            "The player record's list of posted items already granted cannot be read, and is dropped: " +
                Quote(a_oJSONStr));
        return oCounts;
    }
    for (const Json& oEntry : oMark) {
        ++oCounts[oEntry.dump()];
    }
    return oCounts;
}

void LogRefusal(int a_nNumRefusals, const RawJson& a_oEntry, const std::string& a_oReason) {
    if (a_nNumRefusals <= MAX_NUM_QUOTED_ENTRIES) {
        engine::Log(engine::LogType::kError,
                    CFunc::Format("The posted item {0} is not granted, and stays in the cloud: {1}",
                                  QuoteJSON(a_oEntry), a_oReason));
    }
}

struct STSorting {
    RawJson m_oKept = RawJson::array();
    // What leaves the node, with sorted keys: what has been granted now or was before.
    Json m_oLeaving = Json::array();
    bool m_bIsGranted = false;
};

// Grants in memory each entry that can be read, unless the mark holds it. The rest is logged and kept.
STSorting SortEntries(RawJson& a_oEntries, std::unordered_map<std::string, int> a_oMarked) {
    STSorting stSorting;
    int nNumRefusals = 0;
    for (std::size_t i = 0; i < a_oEntries.size(); ++i) {
        Json oEntry(a_oEntries[i]);
        if (int& nNumMarks = a_oMarked[oEntry.dump()]; nNumMarks > 0) {
            --nNumMarks;
            stSorting.m_oLeaving.push_back(std::move(oEntry));
        } else if (const auto oGift = ReadGift(a_oEntries[i]); std::holds_alternative<STItemInfo>(oGift)) {
            AddGift(std::get<STItemInfo>(oGift));
            stSorting.m_oLeaving.push_back(std::move(oEntry));
            stSorting.m_bIsGranted = true;
        } else {
            LogRefusal(++nNumRefusals, a_oEntries[i], std::get<std::string>(oGift));
            stSorting.m_oKept.push_back(std::move(a_oEntries[i]));
        }
    }
    if (nNumRefusals > MAX_NUM_QUOTED_ENTRIES) {
        engine::Log(engine::LogType::kError,
                    CFunc::Format("{0} more posted items are not granted, and stay in the cloud",
                                  nNumRefusals - MAX_NUM_QUOTED_ENTRIES));
    }
    return stSorting;
}

// The common record goes first. What it gains, remove-ads, does no harm when it is granted again, while the
// user record holds the mark that keeps its own gains from being granted twice. When either save fails, both
// records are as they were, in memory and on the disk.
bool SaveGrant(const CUserInfo& a_oPrevUserInfo, const CCommonUserInfo& a_oPrevCommonUserInfo,
               bool a_bIsAdsRemoved) {
    CUserInfoStorage& oUser = CUserInfoStorage::Inst();
    CCommonUserInfoStorage& oCommon = CCommonUserInfoStorage::Inst();
    if ((!a_bIsAdsRemoved || oCommon.SaveUserInfo()) && oUser.SaveUserInfo()) {
        return true;
    }
    oUser.UserInfo() = a_oPrevUserInfo;
    oCommon.UserInfo() = a_oPrevCommonUserInfo;
    if (a_bIsAdsRemoved) {
        oCommon.SaveUserInfo();
    }
    return false;
}

}  // namespace

namespace Func {

STPostItemsGrant GrantPostItems(const std::string& a_oJSONStr) {
    std::optional<RawJson> oNode = ReadNode(a_oJSONStr);
    if (!oNode) {
        return {};
    }
    CUserInfo& oUserInfo = CUserInfoStorage::Inst().UserInfo();
    const CUserInfo oPrevUserInfo = oUserInfo;
    const CCommonUserInfo oPrevCommonUserInfo = CCommonUserInfoStorage::Inst().UserInfo();

    RawJson& oEntries = (*oNode)[KEY_ROOT];
    STSorting stSorting = SortEntries(oEntries, ReadMark(oPrevUserInfo.GrantedPostItems()));
    // The mark now holds what leaves the node with this write, and no longer what has left it before.
    oUserInfo.SetGrantedPostItems(stSorting.m_oLeaving.empty() ? "" : stSorting.m_oLeaving.dump());
    const bool bIsAdsRemoved =
        CCommonUserInfoStorage::Inst().UserInfo().IsRemoveAds() && !oPrevCommonUserInfo.IsRemoveAds();
    const bool bIsChanged =
        stSorting.m_bIsGranted || oUserInfo.GrantedPostItems() != oPrevUserInfo.GrantedPostItems();
    if (bIsChanged && !SaveGrant(oPrevUserInfo, oPrevCommonUserInfo, bIsAdsRemoved)) {
        // The gifts wait in the cloud for the next restore.
        return {};
    }
    if (bIsAdsRemoved) {
        RemoveAds();
    }
    if (stSorting.m_oKept.size() == oEntries.size()) {
        return {std::nullopt, stSorting.m_bIsGranted};
    }
    oEntries = std::move(stSorting.m_oKept);
    return {oNode->dump(), stSorting.m_bIsGranted};
}

void ForgetGrantedPostItems() {
    CUserInfoStorage& oUser = CUserInfoStorage::Inst();
    if (!oUser.UserInfo().GrantedPostItems().empty()) {
        oUser.UserInfo().SetGrantedPostItems("");
        oUser.SaveUserInfo();
    }
}

void AcquirePostItems(const std::string& a_oJSONStr, const std::function<void(bool a_bIsGranted)>& a_oDone) {
    const STPostItemsGrant stGrant = GrantPostItems(a_oJSONStr);
    if (!stGrant.m_oNodeJSONStr) {
        a_oDone(stGrant.m_bIsGranted);
        return;
    }
    CallAtFrameEnd([stGrant, a_oDone] {
        SavePostItemsNode(*stGrant.m_oNodeJSONStr,
                          [bIsGranted = stGrant.m_bIsGranted, a_oDone](CFirebaseManager*, bool a_bIsSuccess) {
                              if (a_bIsSuccess) {
                                  ForgetGrantedPostItems();
                              }
                              a_oDone(bIsGranted);
                          });
    });
}

}  // namespace Func
