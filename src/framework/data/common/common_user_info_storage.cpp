/*
 * Holds the user record and its list of restored products. The record can be replaced as a whole
 * from a file or from JSON text. Changes, a replacement from JSON included, stay in memory until
 * SaveUserInfo is called.
 */
#include "framework/data/common/common_user_info_storage.h"

#include "foundation/serialization/record_files.h"
#include "foundation/values/collections.h"

CCommonUserInfo& CCommonUserInfoStorage::LoadUserInfo(const std::string& a_oFilePath) {
    if (engine::FileExists(a_oFilePath)) {
        m_oUserInfo = CFunc::ReadMsgPackObj<CCommonUserInfo>(a_oFilePath);
    }
    return m_oUserInfo;
}

bool CCommonUserInfoStorage::SaveUserInfo(const std::string& a_oFilePath) {
    return CFunc::TryWriteMsgPackObj(a_oFilePath, m_oUserInfo);
}

// Nothing is merged: products added since the text was made are gone unless it lists them. The
// text is parsed before the assignment, so a parse that throws leaves the old record in place.
void CCommonUserInfoStorage::ResetUserInfo(const std::string& a_oJSONStr) {
    m_oUserInfo = CExtension::ExMsgPackJSONStrToObj<CCommonUserInfo>(a_oJSONStr);
}

bool CCommonUserInfoStorage::IsRestoreProduct(const std::string& a_oProductID) const {
    return CAccessExtension::ExIsContains(m_oUserInfo.m_oRestoreProductIDList, a_oProductID);
}

void CCommonUserInfoStorage::AddRestoreProductID(const std::string& a_oProductID) {
    // A repeated ID only makes the list longer, and IsRestoreProduct answers the same.
    m_oUserInfo.m_oRestoreProductIDList.push_back(a_oProductID);
}
