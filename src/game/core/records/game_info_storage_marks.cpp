// What is unlocked, rewarded and completed. Adding does not look for a duplicate.

#include "foundation/values/collections.h"
#include "game/core/records/game_info_storage.h"

using CAccessExtension::ExIsContains;

// The id must be built with the same call and argument order as in AddUnlockLevel. If only one of
// them changed, levels already marked would no longer be found.
bool CGameInfoStorage::IsUnlockLevel(int a_nID, int a_nStageID, int a_nChapterID) const {
    return ExIsContains(m_oGameInfo.m_oUnlockLevelIDList,
                        CFactory::MakeUniqueLevelID(a_nID, a_nStageID, a_nChapterID));
}

void CGameInfoStorage::AddUnlockLevel(int a_nID, int a_nStageID, int a_nChapterID) {
    // A second call for the same level stores its id again. IsUnlockLevel still answers the same,
    // but the list grows, so a caller that wants single entries asks first.
    m_oGameInfo.m_oUnlockLevelIDList.push_back(CFactory::MakeUniqueLevelID(a_nID, a_nStageID, a_nChapterID));
}

// Stages have their own list and their own kind of id. Unlocking a stage does not unlock its
// levels, and unlocking a level does not unlock its stage.
bool CGameInfoStorage::IsUnlockStage(int a_nID, int a_nChapterID) const {
    return ExIsContains(m_oGameInfo.m_oUnlockStageIDList, CFactory::MakeUniqueStageID(a_nID, a_nChapterID));
}

void CGameInfoStorage::AddUnlockStage(int a_nID, int a_nChapterID) {
    m_oGameInfo.m_oUnlockStageIDList.push_back(CFactory::MakeUniqueStageID(a_nID, a_nChapterID));
}

// A chapter has no parent, so its number alone makes the id.
bool CGameInfoStorage::IsUnlockChapter(int a_nID) const {
    return ExIsContains(m_oGameInfo.m_oUnlockChapterIDList, CFactory::MakeUniqueChapterID(a_nID));
}

void CGameInfoStorage::AddUnlockChapter(int a_nID) {
    m_oGameInfo.m_oUnlockChapterIDList.push_back(CFactory::MakeUniqueChapterID(a_nID));
}

// Reward marks use the same level id as unlock marks but a separate list, so a level can be
// unlocked while its reward is still open.
bool CGameInfoStorage::IsAcquireRewardLevel(int a_nID, int a_nStageID, int a_nChapterID) const {
    return ExIsContains(m_oGameInfo.m_oAcquireRewardLevelIDList,
                        CFactory::MakeUniqueLevelID(a_nID, a_nStageID, a_nChapterID));
}

// Only notes that the reward was taken. The items are not given here, and neither the unlock nor
// the clear record is checked.
void CGameInfoStorage::AddAcquireRewardLevel(int a_nID, int a_nStageID, int a_nChapterID) {
    m_oGameInfo.m_oAcquireRewardLevelIDList.push_back(
        CFactory::MakeUniqueLevelID(a_nID, a_nStageID, a_nChapterID));
}

bool CGameInfoStorage::IsAcquireRewardStage(int a_nID, int a_nChapterID) const {
    return ExIsContains(m_oGameInfo.m_oAcquireRewardStageIDList,
                        CFactory::MakeUniqueStageID(a_nID, a_nChapterID));
}

// Marks the stage alone; the rewards of its levels and of its chapter keep their own marks.
void CGameInfoStorage::AddAcquireRewardStage(int a_nID, int a_nChapterID) {
    m_oGameInfo.m_oAcquireRewardStageIDList.push_back(CFactory::MakeUniqueStageID(a_nID, a_nChapterID));
}

bool CGameInfoStorage::IsAcquireRewardChapter(int a_nID) const {
    return ExIsContains(m_oGameInfo.m_oAcquireRewardChapterIDList, CFactory::MakeUniqueChapterID(a_nID));
}

void CGameInfoStorage::AddAcquireRewardChapter(int a_nID) {
    m_oGameInfo.m_oAcquireRewardChapterIDList.push_back(CFactory::MakeUniqueChapterID(a_nID));
}

// Missions and tutorials are stored by their kind directly, with no id to build.
bool CGameInfoStorage::IsCompleteMission(EMissionKinds a_eKinds) const {
    return ExIsContains(m_oGameInfo.m_oCompleteMissionKindsList, a_eKinds);
}

void CGameInfoStorage::AddCompleteMission(EMissionKinds a_eKinds) {
    m_oGameInfo.m_oCompleteMissionKindsList.push_back(a_eKinds);
}

bool CGameInfoStorage::IsCompleteDailyMission(EMissionKinds a_eKinds) const {
    return ExIsContains(m_oGameInfo.m_oCompleteDailyMissionKindsList, a_eKinds);
}

// Daily missions are kept apart from the others, so a mark here does not show in
// IsCompleteMission. IsEnableResetDailyMission only reports that a reset is due and leaves this
// list alone.
void CGameInfoStorage::AddCompleteDailyMission(EMissionKinds a_eKinds) {
    m_oGameInfo.m_oCompleteDailyMissionKindsList.push_back(a_eKinds);
}

bool CGameInfoStorage::IsCompleteTutorial(ETutorialKinds a_eKinds) const {
    return ExIsContains(m_oGameInfo.m_oCompleteTutorialKindsList, a_eKinds);
}

// Like the other marks, this one changes memory only; SaveGameInfo, or SavePlayerRecords with the
// progress record included, writes it to disk.
void CGameInfoStorage::AddCompleteTutorial(ETutorialKinds a_eKinds) {
    m_oGameInfo.m_oCompleteTutorialKindsList.push_back(a_eKinds);
}
