/*
 * Maps the progress record to its numbered slots and tidies the clear records after loading.
 */
#include "game/core/records/game_info.h"

#include "foundation/serialization/slots.h"

void CGameInfo::DescribeSlots(CSlots& a_oSlots) {
    CBaseInfo::DescribeSlots(a_oSlots);
    // The numbers come in groups with gaps: 51 to 56, 61 to 63, then 151.
    a_oSlots(51, m_oUnlockLevelIDList);
    a_oSlots(52, m_oUnlockStageIDList);
    a_oSlots(53, m_oUnlockChapterIDList);
    a_oSlots(54, m_oAcquireRewardLevelIDList);
    a_oSlots(55, m_oAcquireRewardStageIDList);
    a_oSlots(56, m_oAcquireRewardChapterIDList);
    a_oSlots(61, m_oCompleteMissionKindsList);
    a_oSlots(62, m_oCompleteDailyMissionKindsList);
    a_oSlots(63, m_oCompleteTutorialKindsList);
    a_oSlots(151, m_oClearInfoDict);
}

// A level whose record is nil has not been cleared.
void CGameInfo::OnAfterDeserialize() {
    // The exchange empties the member first, so the loop walks the old map while filling the new
    // one, and kept entries stay in order.
    for (const auto& [nLevelID, oClearInfo] : std::exchange(m_oClearInfoDict, {})) {
        if (oClearInfo) {
            m_oClearInfoDict.emplace(nLevelID, oClearInfo);
        }
    }
}
