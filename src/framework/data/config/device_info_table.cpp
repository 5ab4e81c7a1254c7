/*
 * Fills two device records from a configuration asset. Read asks for each record under its own
 * key, and the ReadFields overload for that record's type gives the keys of the ID lists inside
 * it.
 */
#include "framework/data/config/device_info_table.h"

#include "platform/assets/fields.h"

static void ReadFields(engine::Fields& a_oFields, STDeviceInfo& a_stInfo) {
    a_oFields.Read("iosAdmobIDList", a_stInfo.m_oiOSAdmobIDList);
    a_oFields.Read("androidAdmobIDList", a_stInfo.m_oAndroidAdmobIDList);
}

static void ReadFields(engine::Fields& a_oFields, STDeviceConfig& a_stInfo) {
    a_oFields.Read("iosAdsIDList", a_stInfo.m_oiOSAdsIDList);
    a_oFields.Read("androidAdsIDList", a_stInfo.m_oAndroidAdsIDList);
}

void CDeviceInfoTable::Read(engine::Fields& a_oFields) {
    a_oFields.Read("deviceInfo", m_stDeviceInfo);
    a_oFields.Read("deviceConfig", m_stDeviceConfig);
}
