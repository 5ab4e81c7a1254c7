#pragma once

#include "framework/core/singleton.h"
#include "game/core/records/app_info.h"
#include "game/core/records/define/file_paths.h"

// Owns the app record, and the gate that keeps interstitials apart. Whoever changes the record saves it; all
// else here starts afresh with each run.
class CAppInfoStorage : public CSingleton<CAppInfoStorage> {
public:
    CAppInfo& AppInfo() { return m_oAppInfo; }

    // A missing file keeps the record as it is. So does a damaged one, which throws engine::Error.
    CAppInfo& LoadAppInfo(const std::string& a_oFilePath = KDefine::G_DATA_P_APP_INFO());
    // A failure is logged, and answered with false.
    bool SaveAppInfo(const std::string& a_oFilePath = KDefine::G_DATA_P_APP_INFO());

    void AddRewardAdsWatchTimes(int a_nTimes);
    void AddFullscreenAdsWatchTimes(int a_nTimes);

    // Open once a few levels are cleared and the last ad of either kind, or the app's start, is long enough
    // ago.
    bool IsEnableShowFullscreenAds() const;

    // The chances for an interstitial that passed without one since the last.
    int AdsSkipTimes() const { return m_nAdsSkipTimes; }
    void SetAdsSkipTimes(int a_nTimes) { m_nAdsSkipTimes = a_nTimes; }
    void AddAdsSkipTimes(int a_nTimes);
    bool IsEnableUpdateAdsSkipTimes() const { return true; }

    // When the last interstitial closed.
    DateTime PrevAdsTime() const { return m_stPrevAdsTime; }
    void SetPrevAdsTime(DateTime a_stTime) { m_stPrevAdsTime = a_stTime; }

    DateTime PrevRewardAdsTime() const { return m_stPrevRewardAdsTime; }
    void SetPrevRewardAdsTime(DateTime a_stTime) { m_stPrevRewardAdsTime = a_stTime; }

    // The title scene has dealt with the update notice.
    bool IsIgnoreUpdate() const { return m_bIsIgnoreUpdate; }
    void SetIsIgnoreUpdate(bool a_bIsIgnore) { m_bIsIgnoreUpdate = a_bIsIgnore; }

    bool IsCloseAgreePopup() const { return m_bIsCloseAgreePopup; }
    void SetIsCloseAgreePopup(bool a_bIsClose) { m_bIsCloseAgreePopup = a_bIsClose; }

private:
    CAppInfo m_oAppInfo;
    int m_nAdsSkipTimes = 0;
    DateTime m_stPrevAdsTime = CAccess::Now();
    DateTime m_stPrevRewardAdsTime = CAccess::Now();
    bool m_bIsIgnoreUpdate = false;
    bool m_bIsCloseAgreePopup = false;
};
