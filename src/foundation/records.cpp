/*
 * Lists the fields of the records for serialization, by slot number or by name. Each number or
 * name has to stay with its field for stored data to keep its meaning.
 */
#include "foundation/records.h"

#include "foundation/serialization/slots.h"

void STIDInfo::DescribeSlots(CSlots& a_oSlots) {
    a_oSlots(0, m_nID);
    a_oSlots(1, m_nStageID);
    a_oSlots(2, m_nChapterID);
}

void STIdxInfo::DescribeSlots(CSlots& a_oSlots) {
    a_oSlots(0, m_nX);
    a_oSlots(1, m_nY);
    a_oSlots(2, m_nZ);
}

void STPostItemInfo::DescribeFields(CFields& a_oFields) {
    a_oFields("m_oNumItems", m_oNumItems);
    a_oFields("m_oItemType", m_oItemType);
    a_oFields("m_oItemKinds", m_oItemKinds);
}

void STDeviceConfig::DescribeFields(CFields& a_oFields) {
    a_oFields("m_oiOSAdsIDList", m_oiOSAdsIDList);
    a_oFields("m_oAndroidAdsIDList", m_oAndroidAdsIDList);
}
