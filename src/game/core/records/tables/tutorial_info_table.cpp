/*
 * Keeps the steps of the play and help tutorials in one map by kind. The two lists of the asset
 * and the two named parts of the JSON text all end there, so a kind has one entry whichever list
 * it came from. A step names the next one by kind, which a caller looks up here in turn.
 */
#include "game/core/records/tables/tutorial_info_table.h"

#include "game/core/records/define/limits.h"
#include "game/core/records/tables/json_table.h"

STTutorialInfo STTutorialInfo::FromRow(const CJSONRow& a_oRow) {
    STTutorialInfo stInfo;
    stInfo.m_eRewardKinds = a_oRow.GetEnum<ERewardKinds>("RewardKinds");
    stInfo.m_eTutorialKinds = a_oRow.GetEnum<ETutorialKinds>("TutorialKinds");
    stInfo.m_eNextTutorialKinds = a_oRow.GetEnum<ETutorialKinds>("NextTutorialKinds");
    // Adds the same number of strings for every row, so the list's length does not tell how many
    // texts the row really has. The invalid record's list is empty, so check the size before
    // indexing.
    for (int i = 0; i < KDefine::G_MAX_NUM_TUTORIAL_STRS; ++i) {
        stInfo.m_oStrList.push_back(a_oRow.GetStr(CJSONRow::MakeKey("Str", i)));
    }
    return stInfo;
}

void CTutorialInfoTable::Read(engine::Fields& a_oFields) {
    JSONTable::ReadList(a_oFields, "playTutorialInfoList", m_oPlayTutorialInfoList);
    JSONTable::ReadList(a_oFields, "helpTutorialInfoList", m_oHelpTutorialInfoList);
}

void CTutorialInfoTable::OnCreate() {
    JSONTable::AddList(m_oTutorialInfoDict, m_oPlayTutorialInfoList);
    JSONTable::AddList(m_oTutorialInfoDict, m_oHelpTutorialInfoList);
}

const CTutorialInfoTable::Dict& CTutorialInfoTable::LoadTutorialInfos(const std::string& a_oFilePath) {
    return JSONTable::Merge(m_oTutorialInfoDict, a_oFilePath, {"Play", "Help"});
}

std::optional<STTutorialInfo> CTutorialInfoTable::TryGetTutorialInfo(ETutorialKinds a_eKinds) const {
    return JSONTable::Find(m_oTutorialInfoDict, a_eKinds);
}

STTutorialInfo CTutorialInfoTable::GetTutorialInfo(ETutorialKinds a_eKinds) const {
    return TryGetTutorialInfo(a_eKinds).value_or(KDefine::G_INVALID_TUTORIAL_INFO);
}
