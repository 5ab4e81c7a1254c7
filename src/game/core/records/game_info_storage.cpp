/*
 * Holds the progress record in memory, moves it to and from its file, and answers questions about
 * cleared levels and stars. Clear records lie in one dictionary, keyed by the id that
 * CFactory::MakeUniqueLevelID makes of level, stage and chapter, and lookups of a single level end
 * in TryGetClearInfo. TotalNumStars walks that dictionary, while the stage and chapter counts walk
 * the level index and look up each level in turn.
 */
#include "game/core/records/game_info_storage.h"

#include <fmt/core.h>

#include "foundation/serialization/record_files.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/amounts.h"

CGameInfoStorage::CGameInfoStorage() {
    // Starting the three times from yesterday lets a fresh record pass the one-day checks, such as
    // IsEnableGetFreeReward, without a wait.
    const DateTime stYesterday = CGameInfo::Yesterday();
    m_oGameInfo.SetPrevDailyMissionTime(stYesterday);
    m_oGameInfo.SetPrevFreeRewardTime(stYesterday);
    m_oGameInfo.SetPrevDailyRewardTime(stYesterday);
}

CGameInfo& CGameInfoStorage::LoadGameInfo(const std::string& a_oFilePath) {
    if (engine::FileExists(a_oFilePath)) {
        // If the read throws, the assignment never happens, which is what keeps the old record
        // whole.
        m_oGameInfo = CFunc::ReadMsgPackObj<CGameInfo>(a_oFilePath);
    }
    return m_oGameInfo;
}

bool CGameInfoStorage::SaveGameInfo(const std::string& a_oFilePath) {
    return CFunc::TryWriteMsgPackObj(a_oFilePath, m_oGameInfo);
}

void CGameInfoStorage::ResetGameInfo(const std::string& a_oBase64Str) {
    // The text becomes a complete object before it is assigned. References from GameInfo() stay
    // valid and see the new contents.
    m_oGameInfo = CExtension::ExMsgPackBase64StrToObj<CGameInfo>(a_oBase64Str);
}

bool CGameInfoStorage::IsClearLevel(int a_nID, int a_nStageID, int a_nChapterID) const {
    // The mere presence of a record counts as cleared; its stars are not looked at.
    return GetClearInfo(a_nID, a_nStageID, a_nChapterID) != nullptr;
}

std::shared_ptr<CClearInfo> CGameInfoStorage::GetClearInfo(int a_nID, int a_nStageID,
                                                           int a_nChapterID) const {
    return TryGetClearInfo(a_nID, a_nStageID, a_nChapterID);
}

std::shared_ptr<CClearInfo> CGameInfoStorage::TryGetClearInfo(int a_nID, int a_nStageID,
                                                              int a_nChapterID) const {
    return CAccessExtension::ExGetVal(m_oGameInfo.m_oClearInfoDict,
                                      CFactory::MakeUniqueLevelID(a_nID, a_nStageID, a_nChapterID), nullptr);
}

void CGameInfoStorage::AddClearInfo(std::shared_ptr<CClearInfo> a_oClearInfo) {
    // The id is read first because the next line gives the pointer away and the error text still
    // needs the id. The pointer must not be null.
    const std::int64_t nLevelID = a_oClearInfo->LevelID();
    if (!m_oGameInfo.m_oClearInfoDict.try_emplace(nLevelID, std::move(a_oClearInfo)).second) {
        throw engine::Error(fmt::format("Level {} has a clear record already", nLevelID));
    }
}

int CGameInfoStorage::TotalNumStars() const {
    int nNumStars = 0;
    for (const auto& [nLevelID, oClearInfo] : m_oGameInfo.m_oClearInfoDict) {
        nNumStars = Func::AddAmount(nNumStars, oClearInfo->NumStars());
    }
    return nNumStars;
}

// Here a_nID is the stage, so it moves to the second place in GetClearInfo. For stage 2 of chapter
// 0 with three levels, the lookups are (0, 2, 0), (1, 2, 0) and (2, 2, 0).
int CGameInfoStorage::GetNumStageStars(int a_nID, int a_nChapterID) const {
    const int nNumLevels = CLevelInfoTable::Inst().GetNumLevelInfos(a_nID, a_nChapterID);
    int nNumStars = 0;
    for (int i = 0; i < nNumLevels; ++i) {
        if (const auto oClearInfo = GetClearInfo(i, a_nID, a_nChapterID)) {
            nNumStars = Func::AddAmount(nNumStars, oClearInfo->NumStars());
        }
    }
    return nNumStars;
}

int CGameInfoStorage::GetNumChapterStars(int a_nChapterID) const {
    const int nNumStages = CLevelInfoTable::Inst().GetNumStageInfos(a_nChapterID);
    int nNumStars = 0;
    for (int i = 0; i < nNumStages; ++i) {
        nNumStars = Func::AddAmount(nNumStars, GetNumStageStars(i, a_nChapterID));
    }
    return nNumStars;
}

int CGameInfoStorage::GetNumClearInfos(int a_nID, int a_nChapterID) const {
    const int nNumLevels = CLevelInfoTable::Inst().GetNumLevelInfos(a_nID, a_nChapterID);
    int nNumClears = 0;
    // The count doubles as the number of the next level to test. With five levels, of which 0, 1
    // and 3 are cleared, it stops at level 2 and gives 2.
    while (nNumClears < nNumLevels && IsClearLevel(nNumClears, a_nID, a_nChapterID)) {
        ++nNumClears;
    }
    return nNumClears;
}

void CGameInfoStorage::SetupPlayLevelInfo(int a_nID, EPlayMode a_ePlayMode, int a_nStageID,
                                          int a_nChapterID) {
    // Loading comes before the mode is set, so a throw here changes neither.
    m_oPlayLevelInfo = CLevelInfoTable::Inst().LoadLevelInfo(a_nID, a_nStageID, a_nChapterID);
    m_ePlayMode = a_ePlayMode;
}

bool CGameInfoStorage::IsSelBooster(EItemKinds a_eBooster) const {
    return CAccessExtension::ExIsContains(m_oSelBoosterList, a_eBooster);
}

void CGameInfoStorage::ResetBoosters() {
    // NONE stands for no free booster, so IsFreeBooster(NONE) is true after a reset.
    m_eFreeBooster = EItemKinds::NONE;
    m_oSelBoosterList.clear();
}
