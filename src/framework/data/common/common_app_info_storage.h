#pragma once

#include <string>

#include "foundation/define/file_paths.h"
#include "foundation/records.h"
#include "framework/core/singleton.h"
#include "framework/data/common/common_infos.h"

// Owns the common app record, and holds what the boot chain finds out about the device, which is never saved.
class CCommonAppInfoStorage : public CSingleton<CCommonAppInfoStorage> {
public:
    CCommonAppInfoStorage();

    CCommonAppInfo& AppInfo() { return m_oAppInfo; }

    // A missing file keeps the record as it is. So does a damaged one, which throws engine::Error.
    CCommonAppInfo& LoadAppInfo(const std::string& a_oFilePath = KCDefine::U_DATA_P_COMMON_APP_INFO());
    // A failure is logged, and answered with false.
    bool SaveAppInfo(const std::string& a_oFilePath = KCDefine::U_DATA_P_COMMON_APP_INFO());

    // The count never falls below 0.
    void AddAppRunningTimes(int a_nTimes);

    // Whether the law of the country asks for consent to the terms.
    bool IsNeedAgree(const std::string& a_oCountryCode) const;

    // False until the advertising ID has arrived.
    bool IsTestDevice() const;
    bool IsTestDevice(const std::string& a_oAdsID) const;

    // By what the store says. This build does not ask the store, so the answer is no.
    bool IsNeedUpdate() const;

    // Whether this build is older. A version is two to four numbers with dots between; other text throws
    // engine::Error.
    bool IsNeedUpdate(const STBuildVer& a_stLatestVer) const;
    bool IsNeedUpdate(const std::string& a_oLatestVer) const { return IsNeedUpdateByBuildVer(a_oLatestVer); }
    bool IsNeedUpdateByBuildNum(int a_nLatestNum) const;
    bool IsNeedUpdateByBuildVer(const std::string& a_oLatestVer) const;

    void SetupDeviceType();
    void SetupAdsID();
    void SetupStoreVer() {}

    bool IsFirstStart() const { return m_bIsFirstStart; }
    void SetIsFirstStart(bool a_bIsFirstStart) { m_bIsFirstStart = a_bIsFirstStart; }

    const std::string& CountryCode() const { return m_oCountryCode; }
    void SetCountryCode(const std::string& a_oCountryCode) { m_oCountryCode = a_oCountryCode; }

    const STDeviceConfig& DeviceConfig() const { return m_stDeviceConfig; }
    void SetDeviceConfig(const STDeviceConfig& a_stDeviceConfig) { m_stDeviceConfig = a_stDeviceConfig; }

    EDeviceType DeviceType() const { return m_eDeviceType; }
    std::string Platform() const { return "Google"; }

    bool IsSetupAdsID() const { return m_bIsSetupAdsID; }
    const std::string& AdsID() const { return m_oAdsID; }

    bool IsSetupStoreVer() const { return false; }
    bool IsValidStoreVer() const { return false; }
    std::string StoreVer() const { return ""; }

private:
    void OnReceiveAdsID(const std::string& a_oAdsID, bool a_bIsEnableTracking, const std::string& a_oError);

    CCommonAppInfo m_oAppInfo;
    bool m_bIsFirstStart = false;
    bool m_bIsSetupAdsID = false;
    std::string m_oAdsID;
    std::string m_oCountryCode;
    EDeviceType m_eDeviceType = EDeviceType::NONE;
    STDeviceConfig m_stDeviceConfig;
};
