#include "game/core/records/user_info.h"

#include "foundation/serialization/slots.h"

void CUserInfo::DescribeSlots(CSlots& a_oSlots) {
    CBaseInfo::DescribeSlots(a_oSlots);
    a_oSlots(111, m_oNumItemsDict);
}

// None leaves no key, so that a record without posted items is as it always was.
void CUserInfo::SetGrantedPostItems(const std::string& a_oJSONStr) {
    if (a_oJSONStr.empty()) {
        m_oStrDict.erase(KEY_GRANTED_POST_ITEMS);
    } else {
        SetStr(KEY_GRANTED_POST_ITEMS, a_oJSONStr);
    }
}
