/*
 * Builds one dictionary of missions by kind from two sources. Read fills the three lists from the
 * asset, OnCreate folds them into the dictionary, and LoadMissionInfos then merges a JSON text
 * over it. OnCreate needs filled lists, and must run before the merge for the asset's rows to
 * count as the first.
 */
#include "game/core/records/tables/mission_info_table.h"

#include "game/core/records/tables/json_table.h"

// A missing kind reads as enum value 0, so several rows without "MissionKinds" share one key.
STMissionInfo STMissionInfo::FromRow(const CJSONRow& a_oRow) {
    return {
        .m_oName = a_oRow.GetStr("Name"),
        .m_oDesc = a_oRow.GetStr("Desc"),
        .m_eMissionKinds = a_oRow.GetEnum<EMissionKinds>("MissionKinds"),
        .m_eRewardKinds = a_oRow.GetEnum<ERewardKinds>("RewardKinds"),
    };
}

void CMissionInfoTable::Read(engine::Fields& a_oFields) {
    JSONTable::ReadList(a_oFields, "freeMissionInfoList", m_oFreeMissionInfoList);
    JSONTable::ReadList(a_oFields, "dailyMissionInfoList", m_oDailyMissionInfoList);
    JSONTable::ReadList(a_oFields, "eventMissionInfoList", m_oEventMissionInfoList);
}

void CMissionInfoTable::OnCreate() {
    // AddList keeps an entry that is already there, so a kind listed as both free and daily keeps
    // its free row.
    JSONTable::AddList(m_oMissionInfoDict, m_oFreeMissionInfoList);
    JSONTable::AddList(m_oMissionInfoDict, m_oDailyMissionInfoList);
    JSONTable::AddList(m_oMissionInfoDict, m_oEventMissionInfoList);
}

const CMissionInfoTable::Dict& CMissionInfoTable::LoadMissionInfos(const std::string& a_oFilePath) {
    return JSONTable::Merge(m_oMissionInfoDict, a_oFilePath, {"Free", "Daily", "Event"});
}

std::optional<STMissionInfo> CMissionInfoTable::TryGetMissionInfo(EMissionKinds a_eKinds) const {
    return JSONTable::Find(m_oMissionInfoDict, a_eKinds);
}

STMissionInfo CMissionInfoTable::GetMissionInfo(EMissionKinds a_eKinds) const {
    return TryGetMissionInfo(a_eKinds).value_or(KDefine::G_INVALID_MISSION_INFO);
}
