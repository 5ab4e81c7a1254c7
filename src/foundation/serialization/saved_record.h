#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "foundation/values/date_time.h"

class CSlots;

// What every saved record is made of: three dictionaries keyed by name, in slots 0 to 2, so that a new value
// needs no new layout. A key that was never written reads as its default.
class CSavedRecord {
public:
    static constexpr const char* KEY_SAVE_TIME = "SaveTime";

    virtual ~CSavedRecord() = default;

    // An override calls this first.
    virtual void DescribeSlots(CSlots& a_oSlots);

    virtual bool IsIgnoreSaveTime() const { return false; }

    // Stamps the save time.
    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize() {}

    DateTime SaveTime() const { return GetTime(KEY_SAVE_TIME, CAccess::Now()); }
    void SetSaveTime(DateTime a_stTime) { SetTime(KEY_SAVE_TIME, a_stTime); }
    std::string SaveTimeStr() const { return GetStr(KEY_SAVE_TIME); }
    std::string CorrectSaveTimeStr() const { return GetCorrectTimeStr(KEY_SAVE_TIME); }

    tsl::ordered_map<std::string, int> m_oIntDict;
    tsl::ordered_map<std::string, float> m_oFltDict;
    tsl::ordered_map<std::string, std::string> m_oStrDict;

protected:
    CSavedRecord() = default;
    CSavedRecord(const CSavedRecord&) = default;
    CSavedRecord(CSavedRecord&&) = default;
    CSavedRecord& operator=(const CSavedRecord&) = default;
    CSavedRecord& operator=(CSavedRecord&&) = default;

    int GetInt(const char* a_oKey, int a_nDefVal = 0) const;
    void SetInt(const char* a_oKey, int a_nVal);

    bool GetBool(const char* a_oKey) const { return GetInt(a_oKey) != 0; }
    void SetBool(const char* a_oKey, bool a_bVal) { SetInt(a_oKey, a_bVal ? 1 : 0); }

    template <class T>
    T GetEnum(const char* a_oKey, T a_eDefVal = T::NONE) const {
        return static_cast<T>(GetInt(a_oKey, static_cast<int>(a_eDefVal)));
    }

    template <class T>
    void SetEnum(const char* a_oKey, T a_eVal) {
        SetInt(a_oKey, static_cast<int>(a_eVal));
    }

    float GetFlt(const char* a_oKey) const;
    void SetFlt(const char* a_oKey, float a_fVal);

    std::string GetStr(const char* a_oKey) const;
    void SetStr(const char* a_oKey, std::string a_oStr);

    // A time is text, written with slashes; older files have it without. Any other text throws engine::Error.
    DateTime GetTime(const char* a_oKey, DateTime a_stDefTime) const;
    void SetTime(const char* a_oKey, DateTime a_stTime);
    std::string GetCorrectTimeStr(const char* a_oKey) const;
};
