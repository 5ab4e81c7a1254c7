#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/singleton.h"

class CTableRow;

// Tuning values by key. Integers, floats and texts are kept apart: a key of one type is missing for the
// others. The first value of a key stays unless a later one replaces it.
class CValTable : public CSingleton<CValTable> {
public:
    struct STVals {
        std::unordered_map<std::string, int> m_oIntDict;
        std::unordered_map<std::string, float> m_oFltDict;
        std::unordered_map<std::string, std::string> m_oStrDict;
    };

    int GetInt(const std::string& a_oKey, int a_nDefVal = 0) const;
    void AddInt(const std::string& a_oKey, int a_nVal, bool a_bIsReplace = false);
    void RemoveInt(const std::string& a_oKey);

    float GetFlt(const std::string& a_oKey, float a_fDefVal = 0) const;
    void AddFlt(const std::string& a_oKey, float a_fVal, bool a_bIsReplace = false);
    void RemoveFlt(const std::string& a_oKey);

    std::string GetStr(const std::string& a_oKey, const std::string& a_oDefStr = "") const;
    void AddStr(const std::string& a_oKey, const std::string& a_oStr, bool a_bIsReplace = false);
    void RemoveStr(const std::string& a_oKey);

    void Reset();

    // CSV with the columns ID, Val, Replace and ValType, which is an EValType; an empty table, or one without
    // them, is refused. After an error the rows before it stay loaded.
    const STVals& LoadVals(const std::string& a_oFilePath);
    const STVals& LoadValsFromRes(const std::string& a_oFilePath);

private:
    // Its rows name no file.
    void DoLoadVals(const std::string&, std::string_view a_oCSVStr);
    void LoadRow(const CTableRow& a_oRow);

    STVals m_stVals;
};
