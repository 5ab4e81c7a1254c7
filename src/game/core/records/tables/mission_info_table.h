/*
 * Describes a mission row and the table that finds it by kind. Rows arrive from the asset through
 * Read and OnCreate and from JSON text through LoadMissionInfos, and lookups see the merged
 * dictionary only.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/define/resources.h"
#include "framework/core/scriptable_obj.h"
#include "game/core/records/define/goods_enums.h"

class CJSONRow;

// A goal, and the reward for reaching it.
struct STMissionInfo {
    std::string m_oName;
    std::string m_oDesc;
    EMissionKinds m_eMissionKinds = EMissionKinds::NONE;
    // Names the reward by kind only; CRewardInfoTable uses the same kind as key to its items.
    ERewardKinds m_eRewardKinds = ERewardKinds::NONE;

    static STMissionInfo FromRow(const CJSONRow& a_oRow);
    // The templates in JSONTable call this to place the row in the dictionary.
    EMissionKinds Key() const { return m_eMissionKinds; }
};

namespace KDefine {

// A record with empty texts and both kinds NONE.
inline const STMissionInfo G_INVALID_MISSION_INFO{};

}  // namespace KDefine

class CMissionInfoTable : public CScriptableObj<CMissionInfoTable> {
public:
    using Dict = std::map<EMissionKinds, STMissionInfo>;

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // Merges the JSON text over the asset's rows.
    const Dict& LoadMissionInfos(const std::string& a_oFilePath = KCDefine::U_TABLE_P_G_MISSION_INFO);
    // Refers to the live dictionary, so a later LoadMissionInfos shows through it.
    const Dict& MissionInfoDict() const { return m_oMissionInfoDict; }

    // Where TryGet finds nothing, Get gives the invalid record.
    std::optional<STMissionInfo> TryGetMissionInfo(EMissionKinds a_eKinds) const;
    STMissionInfo GetMissionInfo(EMissionKinds a_eKinds) const;

private:
    // These lists keep the asset's rows as read. A merge changes only the dictionary, so the two
    // can differ after a row with "Replace".
    std::vector<STMissionInfo> m_oFreeMissionInfoList;
    std::vector<STMissionInfo> m_oDailyMissionInfoList;
    std::vector<STMissionInfo> m_oEventMissionInfoList;
    Dict m_oMissionInfoDict;
};
