#include "game/core/records/user_info.h"

#include "foundation/serialization/slots.h"

void CUserInfo::DescribeSlots(CSlots& a_oSlots) {
    CBaseInfo::DescribeSlots(a_oSlots);
    a_oSlots(111, m_oNumItemsDict);
}
