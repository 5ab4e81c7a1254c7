/*
 * Describes how the player's record is saved and sets the JSON notes kept beside the amounts. The
 * notes are texts in the string map, one key for each kind of note, and the setters here share
 * SetOrErase for storing or dropping them.
 */
#include "game/core/records/user_info.h"

#include "foundation/serialization/slots.h"

void CUserInfo::DescribeSlots(CSlots& a_oSlots) {
    CBaseInfo::DescribeSlots(a_oSlots);
    // The base class has described its own slots by now, so 111 must stay clear of the numbers it
    // uses.
    a_oSlots(111, m_oNumItemsDict);
}

void CUserInfo::SetGrantedPostItems(const std::string& a_oJSONStr) {
    SetOrErase(KEY_GRANTED_POST_ITEMS, a_oJSONStr);
}

void CUserInfo::SetPostItemsClaim(const std::string& a_oJSONStr) {
    SetOrErase(KEY_POST_ITEMS_CLAIM, a_oJSONStr);
}

void CUserInfo::SetFurtherPostItemsClaims(const std::string& a_oJSONStr) {
    SetOrErase(KEY_FURTHER_POST_ITEMS_CLAIMS, a_oJSONStr);
}

void CUserInfo::SetOwedCloudCopies(const std::string& a_oJSONStr) {
    SetOrErase(KEY_OWED_CLOUD_COPIES, a_oJSONStr);
}

void CUserInfo::SetOwedPurchases(const std::string& a_oJSONStr) {
    SetOrErase(KEY_OWED_PURCHASES, a_oJSONStr);
}

void CUserInfo::SetCloudCopySource(const std::string& a_oJSONStr) {
    SetOrErase(KEY_CLOUD_COPY_SOURCE, a_oJSONStr);
}

void CUserInfo::SetHeldPurchases(const std::string& a_oJSONStr) {
    SetOrErase(KEY_HELD_PURCHASES, a_oJSONStr);
}

void CUserInfo::SetLoadedCloudCopy(const std::string& a_oJSONStr) {
    SetOrErase(KEY_LOADED_CLOUD_COPY, a_oJSONStr);
}

// None leaves no key, so that a record without posted items is as it always was.
void CUserInfo::SetOrErase(const char* a_oKey, const std::string& a_oJSONStr) {
    // Just a text without characters drops the key. "[]" or "{}" is stored as it stands, so a
    // caller with nothing to note has to pass an empty text.
    if (a_oJSONStr.empty()) {
        m_oStrDict.erase(a_oKey);
    } else {
        SetStr(a_oKey, a_oJSONStr);
    }
}
