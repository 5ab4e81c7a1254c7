/*
 * Describes a reward with its items and the table that finds it by kind. The asset's lists and the
 * JSON text end up in one dictionary, which answers the lookups.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/define/resources.h"
#include "framework/core/scriptable_obj.h"
#include "game/core/records/item_info.h"

class CJSONRow;

// Items that the player is given.
struct STRewardInfo {
    std::string m_oName;
    std::string m_oDesc;
    ERewardKinds m_eRewardKinds = ERewardKinds::NONE;
    // The default holds for a record built without a row; FromRow sets this field from the row,
    // where a missing key gives enum value 0.
    ERewardQuality m_eRewardQuality = ERewardQuality::NORM;
    std::vector<STItemInfo> m_oItemInfoList;

    static STRewardInfo FromRow(const CJSONRow& a_oRow);
    ERewardKinds Key() const { return m_eRewardKinds; }
};

namespace KDefine {

// It has no items at all, so a loop over the items of an unknown reward does nothing.
inline const STRewardInfo G_INVALID_REWARD_INFO{};

}  // namespace KDefine

class CRewardInfoTable : public CScriptableObj<CRewardInfoTable> {
public:
    using Dict = std::map<ERewardKinds, STRewardInfo>;

    // Appends to the four lists and leaves the dictionary to OnCreate.
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // Merges the JSON text over the asset's rows.
    const Dict& LoadRewardInfos(const std::string& a_oFilePath = KCDefine::U_TABLE_P_G_REWARD_INFO);
    const Dict& RewardInfoDict() const { return m_oRewardInfoDict; }

    // Where TryGet finds nothing, Get gives the invalid record.
    std::optional<STRewardInfo> TryGetRewardInfo(ERewardKinds a_eKinds) const;
    // Returns a copy, which later merges do not change. Use TryGetRewardInfo where an unknown kind
    // must be told apart.
    STRewardInfo GetRewardInfo(ERewardKinds a_eKinds) const;

private:
    // Source rows by section, which a JSON merge does not touch.
    std::vector<STRewardInfo> m_oFreeRewardInfoList;
    std::vector<STRewardInfo> m_oDailyRewardInfoList;
    std::vector<STRewardInfo> m_oEventRewardInfoList;
    std::vector<STRewardInfo> m_oClearRewardInfoList;
    Dict m_oRewardInfoDict;
};
