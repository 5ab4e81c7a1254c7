/*
 * Keeps a record's values by name in three dictionaries and gives those the first three slots.
 * Times have no dictionary of their own and go through the text one. PackRecord calls
 * OnBeforeSerialize before it describes the slots, so the new save time is part of the same write.
 */
#include "foundation/serialization/saved_record.h"

#include "foundation/serialization/slots.h"
#include "foundation/values/collections.h"

void CSavedRecord::DescribeSlots(CSlots& a_oSlots) {
    a_oSlots(0, m_oIntDict);
    a_oSlots(1, m_oFltDict);
    a_oSlots(2, m_oStrDict);
}

void CSavedRecord::OnBeforeSerialize() {
    if (!IsIgnoreSaveTime()) {
        SetSaveTime(CAccess::Now());
    }
}

int CSavedRecord::GetInt(const char* a_oKey, int a_nDefVal) const {
    return CAccessExtension::ExGetVal(m_oIntDict, a_oKey, a_nDefVal);
}

void CSavedRecord::SetInt(const char* a_oKey, int a_nVal) {
    CExtension::ExReplaceVal(m_oIntDict, a_oKey, a_nVal);
}

float CSavedRecord::GetFlt(const char* a_oKey) const {
    return CAccessExtension::ExGetVal(m_oFltDict, a_oKey, 0.0f);
}

void CSavedRecord::SetFlt(const char* a_oKey, float a_fVal) {
    CExtension::ExReplaceVal(m_oFltDict, a_oKey, a_fVal);
}

std::string CSavedRecord::GetStr(const char* a_oKey) const {
    return CAccessExtension::ExGetVal(m_oStrDict, a_oKey, "");
}

void CSavedRecord::SetStr(const char* a_oKey, std::string a_oStr) {
    CExtension::ExReplaceVal(m_oStrDict, a_oKey, std::move(a_oStr));
}

DateTime CSavedRecord::GetTime(const char* a_oKey, DateTime a_stDefTime) const {
    // A missing key and an empty text both give the default. One format is enough for the rest,
    // since GetCorrectTimeStr returns the form with slashes.
    return GetStr(a_oKey).empty()
               ? a_stDefTime
               : CExtension::ExToTime(GetCorrectTimeStr(a_oKey), KCDefine::B_DATE_T_FMT_SLASH_LONG);
}

void CSavedRecord::SetTime(const char* a_oKey, DateTime a_stTime) {
    SetStr(a_oKey, CExtension::ExToLongStr(a_stTime));
}

std::string CSavedRecord::GetCorrectTimeStr(const char* a_oKey) const {
    std::string oText = GetStr(a_oKey);
    if (oText.find('/') != oText.npos) {
        return oText;
    }
    // Text without a slash is parsed in the older format and written again with slashes. Empty
    // text would end up here too, so GetTime rules it out first.
    return CExtension::ExToLongStr(CExtension::ExToTime(oText, KCDefine::B_DATE_T_FMT_LONG));
}
