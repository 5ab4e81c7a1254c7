/*
 * Loads, saves and counts up the app record, and decides whether an interstitial may be shown. The
 * ad counts live in the record and reach the disk only through SaveAppInfo. The skip count and the
 * two ad times are members of the storage itself, so saving does not write them.
 */
#include "game/core/records/app_info_storage.h"

#include "foundation/serialization/record_files.h"
#include "foundation/values/compare.h"
#include "framework/data/tables/val_table.h"
#include "game/core/records/amounts.h"
#include "game/core/records/define/limits.h"
#include "game/core/records/define/table_keys.h"
#include "game/core/records/game_info_storage.h"

// The delay comes from the value table under the given key. A wait of exactly that length is
// enough.
static bool HasDelayPassed(DateTime a_stSince, const char* a_oDelayKey) {
    return CAccessExtension::ExIsGreateEquals(CAccessExtension::ExGetDeltaTime(CAccess::Now(), a_stSince),
                                              CValTable::Inst().GetFlt(a_oDelayKey));
}

CAppInfo& CAppInfoStorage::LoadAppInfo(const std::string& a_oFilePath) {
    if (engine::FileExists(a_oFilePath)) {
        m_oAppInfo = CFunc::ReadMsgPackObj<CAppInfo>(a_oFilePath);
    }
    return m_oAppInfo;
}

bool CAppInfoStorage::SaveAppInfo(const std::string& a_oFilePath) {
    return CFunc::TryWriteMsgPackObj(a_oFilePath, m_oAppInfo);
}

void CAppInfoStorage::AddRewardAdsWatchTimes(int a_nTimes) {
    // AddAmount keeps the count within 0 and the largest int, so adding -5 to 3 gives 0.
    m_oAppInfo.SetRewardAdsWatchTimes(Func::AddAmount(m_oAppInfo.RewardAdsWatchTimes(), a_nTimes));
}

void CAppInfoStorage::AddFullscreenAdsWatchTimes(int a_nTimes) {
    m_oAppInfo.SetFullscreenAdsWatchTimes(Func::AddAmount(m_oAppInfo.FullscreenAdsWatchTimes(), a_nTimes));
}

bool CAppInfoStorage::IsEnableShowFullscreenAds() const {
    // All four conditions must hold, and each kind of ad has a delay of its own. Asking changes
    // nothing: the caller has to reset the skip count and set the times once an ad was shown.
    return m_nAdsSkipTimes >= KDefine::G_MAX_TIMES_ADS_SKIP &&
           HasDelayPassed(m_stPrevAdsTime, KDefine::VT_KEY_DELAY_ADS) &&
           HasDelayPassed(m_stPrevRewardAdsTime, KDefine::VT_KEY_DELTA_T_ADS) &&
           std::ssize(CGameInfoStorage::Inst().GameInfo().m_oClearInfoDict) >=
               KDefine::G_MAX_NUM_ADS_SKIP_CLEAR_INFOS;
}

void CAppInfoStorage::AddAdsSkipTimes(int a_nTimes) {
    m_nAdsSkipTimes = Func::AddAmount(m_nAdsSkipTimes, a_nTimes);
}
