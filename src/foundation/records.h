// The plain records that every layer passes around.
#pragma once

#include <string>
#include <vector>

class CFields;
class CSlots;

// A drawing order. It is applied only when it names a layer.
struct STSortingOrderInfo {
    int m_nOrder = 0;
    std::string m_oLayer;

    bool operator==(const STSortingOrderInfo&) const = default;
};

struct STBuildVer {
    int m_nNum = 0;
    std::string m_oVer;

    bool operator==(const STBuildVer&) const = default;
};

// A level within its stage within its chapter, each counted from 0.
struct STIDInfo {
    int m_nID = 0;
    int m_nStageID = 0;
    int m_nChapterID = 0;

    void DescribeSlots(CSlots& a_oSlots);
    bool operator==(const STIDInfo&) const = default;
};

// Column, row and depth in a grid. Rows grow downward.
struct STIdxInfo {
    int m_nX = 0;
    int m_nY = 0;
    int m_nZ = 0;

    void DescribeSlots(CSlots& a_oSlots);
    bool operator==(const STIdxInfo&) const = default;
};

// An item that waits for the player in the cloud database. Its reader parses the texts.
struct STPostItemInfo {
    std::string m_oNumItems;
    std::string m_oItemType;
    std::string m_oItemKinds;

    void DescribeFields(CFields& a_oFields);
    bool operator==(const STPostItemInfo&) const = default;
};

struct STDeviceInfo {
    std::vector<std::string> m_oiOSAdmobIDList;
    std::vector<std::string> m_oAndroidAdmobIDList;

    bool operator==(const STDeviceInfo&) const = default;
};

// The advertising IDs of the test devices.
struct STDeviceConfig {
    std::vector<std::string> m_oiOSAdsIDList;
    std::vector<std::string> m_oAndroidAdsIDList;

    void DescribeFields(CFields& a_oFields);
    bool operator==(const STDeviceConfig&) const = default;
};

// What a rewarded ad reports.
struct STAdsRewardItemInfo {
    std::string m_oID;
    std::string m_oVal;

    bool operator==(const STAdsRewardItemInfo&) const = default;
};
