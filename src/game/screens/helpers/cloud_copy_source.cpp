#include "game/screens/helpers/cloud_copy_source.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/data/common/common_app_info_storage.h"
#include "game/core/records/define/file_paths.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy_keys.h"
#include "platform/base/error.h"
#include "platform/base/per_run.h"
#include "platform/storage/files.h"

namespace Func {
namespace {

using Json = nlohmann::json;
using namespace KDefine;

// The copy that the records come from and the last few sent since; an older one sent has long been answered.
constexpr std::size_t MAX_NUM_COPIES = 5;

struct STSource {
    std::string m_oAccount;
    std::vector<std::string> m_oDigestList;
};

// What the node held when it was last read or written, as the file keeps it; read from the file once a run.
struct STKnownCopy {
    bool m_bIsRead = false;
    std::string m_oJSONStr;
    std::string m_oDigest;
};

CUserInfo& UserInfo() {
    return CUserInfoStorage::Inst().UserInfo();
}

// A damaged save may hold anything here: what cannot be read is no source.
std::optional<STSource> ReadSource() {
    const Json oSource = Json::parse(UserInfo().CloudCopySource(), nullptr, /*allow_exceptions=*/false);
    const auto oPhone = oSource.is_object() ? oSource.find(G_KEY_NOTE_PHONE) : oSource.end();
    const auto oAccount = oSource.is_object() ? oSource.find(G_KEY_SOURCE_ACCOUNT) : oSource.end();
    const auto oCopies = oSource.is_object() ? oSource.find(G_KEY_SOURCE_COPIES) : oSource.end();
    if (oPhone == oSource.end() || !oPhone->is_string() || !IsThisPhone(*oPhone) ||
        oAccount == oSource.end() || !oAccount->is_string() || oCopies == oSource.end() ||
        !oCopies->is_array() || oCopies->empty()) {
        return std::nullopt;
    }
    STSource stSource{oAccount->get<std::string>(), {}};
    for (const Json& oDigest : *oCopies) {
        stSource.m_oDigestList.push_back(oDigest.is_string() ? oDigest.get<std::string>() : "");
    }
    return stSource;
}

bool WriteSource(const STSource& a_stSource) {
    const std::string oText = Json{{G_KEY_NOTE_PHONE, ThisPhone()},
                                   {G_KEY_SOURCE_ACCOUNT, a_stSource.m_oAccount},
                                   {G_KEY_SOURCE_COPIES, a_stSource.m_oDigestList}}
                                  .dump();
    const bool bIsChanged = oText != UserInfo().CloudCopySource();
    UserInfo().SetCloudCopySource(oText);
    return bIsChanged;
}

// An earlier build noted the account and the stamp of the copy that it loaded from another phone.
bool IsLoadedByEarlierBuild(const std::string& a_oAccount, const CCloudCopy& a_oCopy) {
    const Json oLoaded = Json::parse(UserInfo().LoadedCloudCopy(), nullptr, /*allow_exceptions=*/false);
    const auto oSaver = a_oCopy.Member(G_KEY_COPY_SAVE_DEVICE_ID);
    const auto oTime = a_oCopy.Member(G_KEY_COPY_SAVE_TIME);
    return oSaver && oTime &&
           oLoaded == Json{{G_KEY_EARLIER_ACCOUNT, a_oAccount},
                           {G_KEY_COPY_SAVE_DEVICE_ID, *oSaver},
                           {G_KEY_COPY_SAVE_TIME, *oTime}};
}

bool IsSavedByThisPhone(const CCloudCopy& a_oCopy) {
    const CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    return oAppInfo.IsKnownDeviceID() && a_oCopy.SaverDeviceID() == oAppInfo.DeviceID();
}

// An earlier build copied the whole player record, this note too, into the copies that it saved.
bool IsMadeByEarlierBuildFromTheseRecords(const CCloudCopy& a_oCopy) {
    const std::string& oSource = UserInfo().CloudCopySource();
    return !oSource.empty() && a_oCopy.InnerCloudCopySource() == oSource &&
           a_oCopy.SaverDeviceID() == ThisPhone() && ReadSource().has_value();
}

STKnownCopy& KnownCopy() {
    STKnownCopy& stKnown = engine::PerRun<STKnownCopy>();
    if (!std::exchange(stKnown.m_bIsRead, true)) {
        try {
            stKnown.m_oJSONStr = engine::ReadFile(KDefine::G_DATA_P_KNOWN_CLOUD_COPY()).value_or("");
        } catch (const engine::Error&) {
            // Then the node is read before it is written.
        }
        stKnown.m_oDigest = CCloudCopy(stKnown.m_oJSONStr).Digest();
    }
    return stKnown;
}

void KeepKnownCopy(const CCloudCopy& a_oCopy) {
    STKnownCopy& stKnown = KnownCopy();
    if (stKnown.m_oJSONStr == a_oCopy.JSONStr()) {
        return;
    }
    stKnown = {true, a_oCopy.JSONStr(), a_oCopy.Digest()};
    try {
        engine::WriteFile(KDefine::G_DATA_P_KNOWN_CLOUD_COPY(), a_oCopy.JSONStr());
    } catch (const engine::Error&) {
        // The next launch reads the node first.
    }
}

}  // namespace

bool IsThisPhone(const std::string& a_oDeviceID) {
    const CCommonAppInfo& oAppInfo = CCommonAppInfoStorage::Inst().AppInfo();
    return a_oDeviceID.empty() || a_oDeviceID == CCommonAppInfo::UNKNOWN_DEVICE_ID ||
           a_oDeviceID == oAppInfo.DeviceID();
}

std::string ThisPhone() {
    return CCommonAppInfoStorage::Inst().AppInfo().DeviceID();
}

bool IsOwnCloudCopy(const std::string& a_oAccount, const CCloudCopy& a_oCopy) {
    if (a_oCopy.IsEmpty() || IsMadeByEarlierBuildFromTheseRecords(a_oCopy)) {
        return true;
    }
    const std::optional<STSource> oSource = ReadSource();
    if (!oSource || oSource->m_oDigestList.front().empty()) {
        if (IsSavedByThisPhone(a_oCopy) || IsLoadedByEarlierBuild(a_oAccount, a_oCopy)) {
            return true;
        }
    }
    if (!oSource) {
        return false;
    }
    const std::vector<std::string>& oDigestList = oSource->m_oDigestList;
    return (oSource->m_oAccount == a_oAccount && oDigestList.front() == a_oCopy.Digest()) ||
           std::ranges::find(oDigestList.begin() + 1, oDigestList.end(), a_oCopy.Digest()) !=
               oDigestList.end();
}

void NoteCloudCopySent(const CCloudCopy& a_oCopy) {
    STSource stSource = ReadSource().value_or(STSource{"", {""}});
    std::vector<std::string>& oDigestList = stSource.m_oDigestList;
    oDigestList.push_back(a_oCopy.Digest());
    if (oDigestList.size() > MAX_NUM_COPIES) {
        oDigestList.erase(oDigestList.begin() + 1);
    }
    WriteSource(stSource);
}

bool NoteCloudCopyHeld(const std::string& a_oAccount, const CCloudCopy& a_oCopy) {
    KeepKnownCopy(a_oCopy);
    // What the earlier build noted is known better now.
    const bool bIsLoadedNoted = !UserInfo().LoadedCloudCopy().empty();
    UserInfo().SetLoadedCloudCopy("");
    return WriteSource({a_oAccount, {a_oCopy.Digest()}}) || bIsLoadedNoted;
}

std::string KnownCloudCopy(const std::string& a_oAccount) {
    const std::optional<STSource> oSource = ReadSource();
    if (!oSource || oSource->m_oAccount != a_oAccount || oSource->m_oDigestList.front().empty()) {
        return "";
    }
    const STKnownCopy& stKnown = KnownCopy();
    const bool bIsKnown = !stKnown.m_oJSONStr.empty() && oSource->m_oDigestList.front() == stKnown.m_oDigest;
    return bIsKnown ? stKnown.m_oJSONStr : "";
}

}  // namespace Func
