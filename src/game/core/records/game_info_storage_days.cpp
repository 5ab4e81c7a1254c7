// What is due once a day.

#include <span>

#include "foundation/values/compare.h"
#include "game/core/records/amounts.h"
#include "game/core/records/define/limits.h"
#include "game/core/records/define/products.h"
#include "game/core/records/game_info_storage.h"

namespace {

constexpr std::span<const ERewardKinds> DAILY_REWARDS = KDefine::G_REWARDS_KINDS_DAILY_REWARDS;

// The limit itself counts as passed: exactly 1 day after a_stSince, a limit of 1 gives true.
bool HaveDaysPassed(DateTime a_stSince, double a_dblDays) {
    return CAccessExtension::ExIsGreateEquals(
        CAccessExtension::ExGetDeltaTimePerDays(CAccess::Now(), a_stSince), a_dblDays);
}

}  // namespace

bool CGameInfoStorage::IsEnableGetFreeReward() const {
    return HaveDaysPassed(m_oGameInfo.PrevFreeRewardTime(), 1);
}

bool CGameInfoStorage::IsEnableGetDailyReward() const {
    return HaveDaysPassed(m_oGameInfo.PrevDailyRewardTime(), 1);
}

bool CGameInfoStorage::IsEnableResetDailyMission() const {
    return HaveDaysPassed(m_oGameInfo.PrevDailyMissionTime(), 1);
}

bool CGameInfoStorage::IsContinueGetDailyReward() const {
    // Together with the one-day check this makes a window. For a stored time of day 10 at 00:00,
    // the reward is due from day 11 at 00:00, and the streak holds until just before day 12 at
    // 00:00.
    return !HaveDaysPassed(m_oGameInfo.PrevDailyRewardTime(), 2);
}

ERewardKinds CGameInfoStorage::DailyRewardKinds() const {
    const int nID = m_oGameInfo.DailyRewardID();
    // The id comes from the record and may lie outside the list, so both ends are checked before
    // indexing.
    return nID >= 0 && nID < std::ssize(DAILY_REWARDS) ? DAILY_REWARDS[nID] : ERewardKinds::NONE;
}

void CGameInfoStorage::SetupNextDailyRewardID(bool a_bIsResetDailyRewardTime) {
    const int nNumRewards = static_cast<int>(DAILY_REWARDS.size());
    // Leaving before the time is set keeps both the time and the id unchanged when the list is
    // empty.
    if (nNumRewards == 0) {
        return;
    }
    if (a_bIsResetDailyRewardTime) {
        m_oGameInfo.SetPrevDailyRewardTime(CAccess::Today());
    }
    const int nNextID = Func::AddAmount(m_oGameInfo.DailyRewardID(), 1);
    // The id wraps at the end of the list: with 7 rewards, 5 goes to 6 and 6 goes to 0. An id
    // beyond the list also returns to 0.
    SetDailyRewardID(nNextID < nNumRewards ? nNextID : 0);
}

void CGameInfoStorage::AddNumAcquireFreeRewards(int a_nRewardTimes) {
    m_oGameInfo.SetNumAcquireFreeRewards(Func::AddAmount(m_oGameInfo.NumAcquireFreeRewards(), a_nRewardTimes,
                                                         KDefine::G_MAX_NUM_ACQUIRE_FREE_REWARDS));
}
