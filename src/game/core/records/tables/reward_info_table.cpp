/*
 * Builds one dictionary of rewards by kind, first from the asset's four lists and then from a JSON
 * text merged over them. Read must come before OnCreate, which copies the lists into the
 * dictionary, and LoadRewardInfos follows to add or replace rows.
 */
#include "game/core/records/tables/reward_info_table.h"

#include "game/core/records/define/limits.h"
#include "game/core/records/tables/json_table.h"

// The item list has the same length for every row, G_MAX_NUM_REWARD_ITEM_INFOS. Slots whose keys
// are missing have a count of 0, so whoever walks the list meets them too.
STRewardInfo STRewardInfo::FromRow(const CJSONRow& a_oRow) {
    return {
        .m_oName = a_oRow.GetStr("Name"),
        .m_oDesc = a_oRow.GetStr("Desc"),
        .m_eRewardKinds = a_oRow.GetEnum<ERewardKinds>("RewardKinds"),
        .m_eRewardQuality = a_oRow.GetEnum<ERewardQuality>("RewardQuality"),
        .m_oItemInfoList = a_oRow.GetItemInfos(KDefine::G_MAX_NUM_REWARD_ITEM_INFOS),
    };
}

void CRewardInfoTable::Read(engine::Fields& a_oFields) {
    JSONTable::ReadList(a_oFields, "freeRewardInfoList", m_oFreeRewardInfoList);
    JSONTable::ReadList(a_oFields, "dailyRewardInfoList", m_oDailyRewardInfoList);
    JSONTable::ReadList(a_oFields, "eventRewardInfoList", m_oEventRewardInfoList);
    JSONTable::ReadList(a_oFields, "clearRewardInfoList", m_oClearRewardInfoList);
}

void CRewardInfoTable::OnCreate() {
    // The order ranks the lists: a kind found in both the free and the clear list keeps the free
    // row.
    JSONTable::AddList(m_oRewardInfoDict, m_oFreeRewardInfoList);
    JSONTable::AddList(m_oRewardInfoDict, m_oDailyRewardInfoList);
    JSONTable::AddList(m_oRewardInfoDict, m_oEventRewardInfoList);
    JSONTable::AddList(m_oRewardInfoDict, m_oClearRewardInfoList);
}

const CRewardInfoTable::Dict& CRewardInfoTable::LoadRewardInfos(const std::string& a_oFilePath) {
    // A text row whose kind is already present is dropped unless its "Replace" is a non-zero
    // integer.
    return JSONTable::Merge(m_oRewardInfoDict, a_oFilePath, {"Free", "Daily", "Event", "Clear"});
}

std::optional<STRewardInfo> CRewardInfoTable::TryGetRewardInfo(ERewardKinds a_eKinds) const {
    return JSONTable::Find(m_oRewardInfoDict, a_eKinds);
}

STRewardInfo CRewardInfoTable::GetRewardInfo(ERewardKinds a_eKinds) const {
    return TryGetRewardInfo(a_eKinds).value_or(KDefine::G_INVALID_REWARD_INFO);
}
