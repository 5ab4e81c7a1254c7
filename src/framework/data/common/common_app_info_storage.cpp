/*
 * Keeps the app record in memory and answers questions about consent, test devices and updates.
 * The constructor's first-run values stand until LoadAppInfo finds a file and replaces the whole
 * record, and changes stay in memory until SaveAppInfo writes them. The advertising ID arrives
 * later through a callback, and the test-device check without an argument depends on it. Update
 * checks compare a given build with the one in CProjInfoTable.
 */
#include "framework/data/common/common_app_info_storage.h"

#include <algorithm>
#include <limits>

#include "foundation/device/device.h"
#include "foundation/serialization/record_files.h"
#include "foundation/values/text.h"
#include "framework/data/config/proj_info_table.h"
#include "platform/services/advertising_id.h"

namespace {

// Splits at the dots: "1.2.3" gives 1, 2, 3. A piece that is no number becomes -1, which the check
// below turns into an error.
std::vector<int> ParseVer(const std::string& a_oVer) {
    std::vector<int> oNumList;
    // The test is <= so that an empty piece after a last dot counts too: "1." has size 2, and the
    // pass at 2 adds a -1 that gets the text refused.
    for (std::size_t nBegin = 0; nBegin <= a_oVer.size();) {
        // With no dot left, find returns npos, and substr cuts the huge length down to the rest of
        // the text.
        const std::string oNum = a_oVer.substr(nBegin, a_oVer.find('.', nBegin) - nBegin);
        oNumList.push_back(CExtension::ExToTryIntVal(oNum).value_or(-1));
        nBegin += oNum.size() + 1;
    }
    if (oNumList.size() < 2 || oNumList.size() > 4 || std::ranges::min(oNumList) < 0) {
        throw engine::Error("\"" + a_oVer + "\" is not a version");
    }
    return oNumList;
}

const STBuildVer& OwnBuildVer() {
    return CProjInfoTable::Inst().ProjInfo().m_stBuildVer;
}

}  // namespace

// These values last only while no saved record is loaded, because a load replaces the record as a
// whole.
CCommonAppInfoStorage::CCommonAppInfoStorage() {
    m_oAppInfo.SetIsFirstPlay(true);
    m_oAppInfo.SetIsEnableShowTrackingDescPopup(true);
    m_oAppInfo.SetInstallTime(CAccess::Now());
    m_oAppInfo.SetPrevPlayTime(CAccess::Now());
}

CCommonAppInfo& CCommonAppInfoStorage::LoadAppInfo(const std::string& a_oFilePath) {
    if (engine::FileExists(a_oFilePath)) {
        m_oAppInfo = CFunc::ReadMsgPackObj<CCommonAppInfo>(a_oFilePath);
    }
    return m_oAppInfo;
}

bool CCommonAppInfoStorage::SaveAppInfo(const std::string& a_oFilePath) {
    return CFunc::TryWriteMsgPackObj(a_oFilePath, m_oAppInfo);
}

void CCommonAppInfoStorage::AddAppRunningTimes(int a_nTimes) {
    // The sum is made in 64 bits, as an int could overflow before the clamp. 2147483647 plus 1
    // stays at 2147483647, and 2 plus -5 gives 0.
    const std::int64_t nTimes = std::int64_t{m_oAppInfo.AppRunningTimes()} + a_nTimes;
    m_oAppInfo.SetAppRunningTimes(
        static_cast<int>(std::clamp<std::int64_t>(nTimes, 0, std::numeric_limits<int>::max())));
}

bool CCommonAppInfoStorage::IsNeedAgree(const std::string& a_oCountryCode) const {
    // The comparison with KR is made in upper case, so "kr" counts as well.
    return CAccessExtension::ExIsEU(a_oCountryCode) || CExtension::ExToUpper(a_oCountryCode) == "KR";
}

bool CCommonAppInfoStorage::IsTestDevice() const {
    // The flag is tested first, so an ID that has not arrived is never compared with the list.
    return m_bIsSetupAdsID && IsTestDevice(m_oAdsID);
}

bool CCommonAppInfoStorage::IsTestDevice(const std::string& a_oAdsID) const {
    return a_oAdsID == "TestDevice" ||
           CAccessExtension::ExIsContains(m_stDeviceConfig.m_oAndroidAdsIDList, a_oAdsID);
}

bool CCommonAppInfoStorage::IsNeedUpdate() const {
    return IsSetupStoreVer() && IsValidStoreVer() && IsNeedUpdateByBuildNum(0);
}

bool CCommonAppInfoStorage::IsNeedUpdate(const STBuildVer& a_stLatestVer) const {
    // A higher build number settles it, and the version text is then not parsed, so malformed text
    // throws only when the number is not higher.
    return IsNeedUpdateByBuildNum(a_stLatestVer.m_nNum) || IsNeedUpdateByBuildVer(a_stLatestVer.m_oVer);
}

bool CCommonAppInfoStorage::IsNeedUpdateByBuildNum(int a_nLatestNum) const {
    return OwnBuildVer().m_nNum < a_nLatestNum;
}

bool CCommonAppInfoStorage::IsNeedUpdateByBuildVer(const std::string& a_oLatestVer) const {
    // Vectors compare number by number from the left, so 1.10 is newer than 1.9, which a
    // comparison of text would get wrong.
    return ParseVer(a_oLatestVer) > ParseVer(OwnBuildVer().m_oVer);
}

void CCommonAppInfoStorage::SetupDeviceType() {
    m_eDeviceType = CAccess::DeviceType();
}

void CCommonAppInfoStorage::SetupAdsID() {
    engine::RequestAdvertisingId(engine::Bind(this, &CCommonAppInfoStorage::OnReceiveAdsID));
}

void CCommonAppInfoStorage::OnReceiveAdsID(const std::string& a_oAdsID, bool /*a_bIsEnableTracking*/,
                                           const std::string& a_oError) {
    // On an error both the ID and its flag keep their values, so a failed first request leaves
    // IsTestDevice() false.
    if (a_oError.empty()) {
        m_oAdsID = a_oAdsID;
        m_bIsSetupAdsID = true;
    }
}
