#pragma once

#include <string>

#include "foundation/define/file_paths.h"
#include "framework/core/singleton.h"
#include "framework/data/common/common_infos.h"

// Owns the common user record. Whoever changes it saves it.
class CCommonUserInfoStorage : public CSingleton<CCommonUserInfoStorage> {
public:
    CCommonUserInfo& UserInfo() { return m_oUserInfo; }

    // A missing file keeps the record as it is. So does a damaged one, which throws engine::Error.
    CCommonUserInfo& LoadUserInfo(const std::string& a_oFilePath = KCDefine::U_DATA_P_COMMON_USER_INFO());
    // A failure is logged, and answered with false.
    bool SaveUserInfo(const std::string& a_oFilePath = KCDefine::U_DATA_P_COMMON_USER_INFO());

    // Takes the record from its cloud text.
    void ResetUserInfo(const std::string& a_oJSONStr);

    bool IsRestoreProduct(const std::string& a_oProductID) const;

    // Does not look for a duplicate.
    void AddRestoreProductID(const std::string& a_oProductID);

private:
    CCommonUserInfo m_oUserInfo;
};
