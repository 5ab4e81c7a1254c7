/*
 * Holds three lists and nine dictionaries, one for each pairing of int, 64-bit and text keys with
 * int, float and text values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

class CSlots;

// A bag for carrying plain lists and dictionaries in one record.
struct STCommonTypeWrapper {
    std::vector<int> m_oIntList;
    std::vector<float> m_oFltList;
    std::vector<std::string> m_oStrList;

    // Iterates in the order of insertion, so that is also the order in which the pairs are packed.
    tsl::ordered_map<int, int> m_oIntIntDict;
    tsl::ordered_map<int, float> m_oIntFltDict;
    tsl::ordered_map<int, std::string> m_oIntStrDict;

    tsl::ordered_map<std::int64_t, int> m_oLongIntDict;
    tsl::ordered_map<std::int64_t, float> m_oLongFltDict;
    tsl::ordered_map<std::int64_t, std::string> m_oLongStrDict;

    tsl::ordered_map<std::string, int> m_oStrIntDict;
    tsl::ordered_map<std::string, float> m_oStrFltDict;
    tsl::ordered_map<std::string, std::string> m_oStrStrDict;

    void DescribeSlots(CSlots& a_oSlots);
    // Order counts for the dictionaries too: the same pairs added in another order are not equal.
    bool operator==(const STCommonTypeWrapper&) const = default;
};
