/*
 * Keeps the player's progress in two ways: counters and times sit under text keys in the base and
 * are reached through accessors, while lists and clear records are public fields that
 * DescribeSlots maps to numbered slots. After loading, OnAfterDeserialize has to run before the
 * clear records are used, because it drops the null ones that readers do not expect.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/records/clear_info.h"
#include "game/core/records/define/episode_enums.h"
#include "game/core/records/define/goods_enums.h"

// The player's progress. Every ID in it is a unique ID.
class CGameInfo : public CBaseInfo {
public:
    static constexpr const char* KEY_DAILY_REWARD_ID = "DailyRewardID";
    static constexpr const char* KEY_NUM_ACQUIRE_FREE_REWARDS = "NumAcquireFreeRewards";
    static constexpr const char* KEY_PREV_FREE_REWARD_TIME = "PrevFreeRewardTime";
    static constexpr const char* KEY_PREV_DAILY_REWARD_TIME = "PrevDailyRewardTime";
    static constexpr const char* KEY_PREV_DAILY_MISSION_TIME = "PrevDailyMissionTime";

    // What a time reads as until it is set, so that whatever is due once a day is due to a new player.
    static DateTime Yesterday() { return CAccess::Today() - std::chrono::days(1); }

    void DescribeSlots(CSlots& a_oSlots) override;
    void OnAfterDeserialize() override;

    int DailyRewardID() const { return GetInt(KEY_DAILY_REWARD_ID); }
    void SetDailyRewardID(int a_nVal) { SetInt(KEY_DAILY_REWARD_ID, a_nVal); }

    int NumAcquireFreeRewards() const { return GetInt(KEY_NUM_ACQUIRE_FREE_REWARDS); }
    void SetNumAcquireFreeRewards(int a_nVal) { SetInt(KEY_NUM_ACQUIRE_FREE_REWARDS, a_nVal); }

    // The fallback is worked out at each call, so a time that was never set stays one day behind
    // today, however long that lasts.
    DateTime PrevFreeRewardTime() const { return GetTime(KEY_PREV_FREE_REWARD_TIME, Yesterday()); }
    void SetPrevFreeRewardTime(DateTime a_stTime) { SetTime(KEY_PREV_FREE_REWARD_TIME, a_stTime); }
    // Reads the stored text itself, without the Yesterday fallback of the getter above.
    std::string PrevFreeRewardTimeStr() const { return GetStr(KEY_PREV_FREE_REWARD_TIME); }
    std::string CorrectPrevFreeRewardTimeStr() const { return GetCorrectTimeStr(KEY_PREV_FREE_REWARD_TIME); }

    DateTime PrevDailyRewardTime() const { return GetTime(KEY_PREV_DAILY_REWARD_TIME, Yesterday()); }
    void SetPrevDailyRewardTime(DateTime a_stTime) { SetTime(KEY_PREV_DAILY_REWARD_TIME, a_stTime); }
    std::string PrevDailyRewardTimeStr() const { return GetStr(KEY_PREV_DAILY_REWARD_TIME); }
    std::string CorrectPrevDailyRewardTimeStr() const {
        return GetCorrectTimeStr(KEY_PREV_DAILY_REWARD_TIME);
    }

    DateTime PrevDailyMissionTime() const { return GetTime(KEY_PREV_DAILY_MISSION_TIME, Yesterday()); }
    void SetPrevDailyMissionTime(DateTime a_stTime) { SetTime(KEY_PREV_DAILY_MISSION_TIME, a_stTime); }
    std::string PrevDailyMissionTimeStr() const { return GetStr(KEY_PREV_DAILY_MISSION_TIME); }
    std::string CorrectPrevDailyMissionTimeStr() const {
        return GetCorrectTimeStr(KEY_PREV_DAILY_MISSION_TIME);
    }

    // Unique IDs in 64 bits, as CClearInfo::LevelID makes them, not the plain numbers of STIDInfo.
    // A vector accepts duplicates, so code that adds an ID has to check for it first.
    std::vector<std::int64_t> m_oUnlockLevelIDList;
    std::vector<std::int64_t> m_oUnlockStageIDList;
    std::vector<std::int64_t> m_oUnlockChapterIDList;
    // Separate from the unlock lists: adding an ID to one does not add it to the other.
    std::vector<std::int64_t> m_oAcquireRewardLevelIDList;
    std::vector<std::int64_t> m_oAcquireRewardStageIDList;
    std::vector<std::int64_t> m_oAcquireRewardChapterIDList;

    std::vector<EMissionKinds> m_oCompleteMissionKindsList;
    // Has the same element type as the list above, so the compiler does not notice a kind added to
    // the wrong one.
    std::vector<EMissionKinds> m_oCompleteDailyMissionKindsList;
    std::vector<ETutorialKinds> m_oCompleteTutorialKindsList;

    // No entry is null.
    tsl::ordered_map<std::int64_t, std::shared_ptr<CClearInfo>> m_oClearInfoDict;
};
