/*
 * Maps a clear record to its numbered slots and builds new ones with their counters at zero.
 */
#include "game/core/records/clear_info.h"

#include "foundation/serialization/slots.h"

void CClearInfo::DescribeSlots(CSlots& a_oSlots) {
    CBaseInfo::DescribeSlots(a_oSlots);
    // The base describes its slots first; the ID triple then goes under number 3.
    a_oSlots(3, m_stIDInfo);
}

std::shared_ptr<CClearInfo> Factory::MakeClearInfo(int a_nID, int a_nStageID, int a_nChapterID) {
    auto oClearInfo = std::make_shared<CClearInfo>();
    oClearInfo->m_stIDInfo = CFactory::MakeIDInfo(a_nID, a_nStageID, a_nChapterID);
    oClearInfo->SetScore(0);
    oClearInfo->SetBestScore(0);
    oClearInfo->SetNumStars(0);
    return oClearInfo;
}
