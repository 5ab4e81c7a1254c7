#pragma once

#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "game/core/records/define/file_paths.h"
#include "game/core/records/game_info.h"

class CLevelInfo;

// Owns the progress record, and knows which level is being played. Whoever changes the record saves it.
// a_nID is the number of the level, stage or chapter that the operation is about, counted within its parent.
class CGameInfoStorage : public CSingleton<CGameInfoStorage> {
public:
    CGameInfoStorage();

    CGameInfo& GameInfo() { return m_oGameInfo; }

    // A missing file keeps the record as it is. So does a damaged one, which throws engine::Error.
    CGameInfo& LoadGameInfo(const std::string& a_oFilePath = KDefine::G_DATA_P_GAME_INFO());
    // A failure is logged, and answered with false.
    bool SaveGameInfo(const std::string& a_oFilePath = KDefine::G_DATA_P_GAME_INFO());

    // Takes the record from its cloud text.
    void ResetGameInfo(const std::string& a_oBase64Str);

    bool IsClearLevel(int a_nID, int a_nStageID, int a_nChapterID) const;

    // Both give null for a level that is not cleared.
    std::shared_ptr<CClearInfo> GetClearInfo(int a_nID, int a_nStageID, int a_nChapterID) const;
    std::shared_ptr<CClearInfo> TryGetClearInfo(int a_nID, int a_nStageID, int a_nChapterID) const;

    // It is an error if the level has a record already.
    void AddClearInfo(std::shared_ptr<CClearInfo> a_oClearInfo);

    // Levels that are no longer in the index count too.
    int TotalNumStars() const;

    // A stage or chapter that the level index does not list is an error.
    int GetNumStageStars(int a_nID, int a_nChapterID) const;
    int GetNumChapterStars(int a_nChapterID) const;

    // How many levels of the stage are cleared without a gap, from its first.
    int GetNumClearInfos(int a_nID, int a_nChapterID) const;

    bool IsUnlockLevel(int a_nID, int a_nStageID, int a_nChapterID) const;
    void AddUnlockLevel(int a_nID, int a_nStageID, int a_nChapterID);
    bool IsUnlockStage(int a_nID, int a_nChapterID) const;
    void AddUnlockStage(int a_nID, int a_nChapterID);
    bool IsUnlockChapter(int a_nID) const;
    void AddUnlockChapter(int a_nID);

    bool IsAcquireRewardLevel(int a_nID, int a_nStageID, int a_nChapterID) const;
    void AddAcquireRewardLevel(int a_nID, int a_nStageID, int a_nChapterID);
    bool IsAcquireRewardStage(int a_nID, int a_nChapterID) const;
    void AddAcquireRewardStage(int a_nID, int a_nChapterID);
    bool IsAcquireRewardChapter(int a_nID) const;
    void AddAcquireRewardChapter(int a_nID);

    bool IsCompleteMission(EMissionKinds a_eKinds) const;
    void AddCompleteMission(EMissionKinds a_eKinds);
    bool IsCompleteDailyMission(EMissionKinds a_eKinds) const;
    void AddCompleteDailyMission(EMissionKinds a_eKinds);
    bool IsCompleteTutorial(ETutorialKinds a_eKinds) const;
    void AddCompleteTutorial(ETutorialKinds a_eKinds);

    bool IsEnableGetFreeReward() const;
    bool IsEnableGetDailyReward() const;
    bool IsEnableResetDailyMission() const;

    // No day of the streak has been missed.
    bool IsContinueGetDailyReward() const;

    // While no daily rewards are listed, the kinds are NONE and moving on changes nothing.
    ERewardKinds DailyRewardKinds() const;
    void SetupNextDailyRewardID(bool a_bIsResetDailyRewardTime = true);
    void SetDailyRewardID(int a_nID) { m_oGameInfo.SetDailyRewardID(a_nID); }

    void AddNumAcquireFreeRewards(int a_nRewardTimes);

    // Loads the level's file. If that fails, the level and mode stay as they were.
    void SetupPlayLevelInfo(int a_nID, EPlayMode a_ePlayMode, int a_nStageID, int a_nChapterID);

    EPlayMode PlayMode() const { return m_ePlayMode; }
    void SetPlayMode(EPlayMode a_ePlayMode) { m_ePlayMode = a_ePlayMode; }

    const std::shared_ptr<CLevelInfo>& PlayLevelInfo() const { return m_oPlayLevelInfo; }
    void SetPlayLevelInfo(std::shared_ptr<CLevelInfo> a_oInfo) { m_oPlayLevelInfo = std::move(a_oInfo); }

    EItemKinds FreeBooster() const { return m_eFreeBooster; }
    void SetFreeBooster(EItemKinds a_eBooster) { m_eFreeBooster = a_eBooster; }
    bool IsFreeBooster(EItemKinds a_eBooster) const { return a_eBooster == m_eFreeBooster; }

    const std::vector<EItemKinds>& SelBoosterList() const { return m_oSelBoosterList; }
    bool IsSelBooster(EItemKinds a_eBooster) const;
    void AddSelBooster(EItemKinds a_eBooster) { m_oSelBoosterList.push_back(a_eBooster); }
    void ResetBoosters();

private:
    CGameInfo m_oGameInfo;
    EPlayMode m_ePlayMode = EPlayMode::NONE;
    std::shared_ptr<CLevelInfo> m_oPlayLevelInfo;
    EItemKinds m_eFreeBooster = EItemKinds::NONE;
    std::vector<EItemKinds> m_oSelBoosterList;
};
