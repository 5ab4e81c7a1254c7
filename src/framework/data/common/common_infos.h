// The three saved records that every app on the framework has. They start empty: first-run values are their
// storages' to write, so a record that was read holds only what its file held.
#pragma once

#include <string>
#include <vector>

#include "foundation/enums.h"
#include "foundation/serialization/saved_record.h"
#include "platform/host/device.h"

// The protected constructor keeps this from being created by itself. It gives the three records
// one base type, through which STUnion can write and read them.
class CCommonBaseInfo : public CSavedRecord {
protected:
    CCommonBaseInfo() = default;
};

// Consent, language, and when and how often the app ran.
class CCommonAppInfo final : public CCommonBaseInfo {
public:
    // Each key is the name under which the record keeps a value. Files written before hold these
    // names, so a changed key no longer finds its old value.
    static constexpr const char* KEY_IS_AGREE = "IsAgree";
    static constexpr const char* KEY_IS_AGREE_TRACKING = "IsAgreeTracking";
    static constexpr const char* KEY_IS_FIRST_PLAY = "IsFirstPlay";
    static constexpr const char* KEY_IS_ENABLE_SHOW_TRACKING_DP = "IsEnableShowTrackingDescPopup";
    static constexpr const char* KEY_APP_RUNNING_TIMES = "AppRunningTimes";
    static constexpr const char* KEY_LANGUAGE = "Language";
    static constexpr const char* KEY_DEVICE_ID = "DeviceID";
    static constexpr const char* KEY_PREV_PLAY_TIME = "PrevPlayTime";
    static constexpr const char* KEY_INSTALL_TIME = "InstallTime";
    // What stands for the phone's ID while the native plugin has not told it. It names no phone.
    static constexpr const char* UNKNOWN_DEVICE_ID = "Unknown";

    // The accessors hold no state of their own. Each one reads or writes the record by key, so a
    // getter and its setter must share the same key and the same kind of value.
    bool IsAgree() const { return GetBool(KEY_IS_AGREE); }
    void SetIsAgree(bool a_bIsOn) { SetBool(KEY_IS_AGREE, a_bIsOn); }

    bool IsAgreeTracking() const { return GetBool(KEY_IS_AGREE_TRACKING); }
    void SetIsAgreeTracking(bool a_bIsOn) { SetBool(KEY_IS_AGREE_TRACKING, a_bIsOn); }

    bool IsFirstPlay() const { return GetBool(KEY_IS_FIRST_PLAY); }
    void SetIsFirstPlay(bool a_bIsOn) { SetBool(KEY_IS_FIRST_PLAY, a_bIsOn); }

    bool IsEnableShowTrackingDescPopup() const { return GetBool(KEY_IS_ENABLE_SHOW_TRACKING_DP); }
    void SetIsEnableShowTrackingDescPopup(bool a_bIsOn) { SetBool(KEY_IS_ENABLE_SHOW_TRACKING_DP, a_bIsOn); }

    int AppRunningTimes() const { return GetInt(KEY_APP_RUNNING_TIMES); }
    void SetAppRunningTimes(int a_nTimes) { SetInt(KEY_APP_RUNNING_TIMES, a_nTimes); }

    // Answers kUnknown while the record holds no language.
    engine::Language Language() const { return GetEnum(KEY_LANGUAGE, engine::Language::kUnknown); }
    void SetLanguage(engine::Language a_eLanguage) { SetEnum(KEY_LANGUAGE, a_eLanguage); }

    std::string DeviceID() const { return GetStr(KEY_DEVICE_ID); }
    void SetDeviceID(const std::string& a_oID) { SetStr(KEY_DEVICE_ID, a_oID); }
    // Two values mean that the ID is not known: empty text, when nothing was set, and the
    // UNKNOWN_DEVICE_ID placeholder. Code that needs a real ID should ask here instead of testing
    // for empty text alone.
    bool IsKnownDeviceID() const { return !DeviceID().empty() && DeviceID() != UNKNOWN_DEVICE_ID; }

    // Falls back to the current time when nothing is stored, so two calls on an empty record can
    // differ. Once a record has been read, this is the time of the reading, because
    // OnAfterDeserialize writes over what the file held. Whoever needs the time of the run before
    // cannot get it from here.
    DateTime PrevPlayTime() const { return GetTime(KEY_PREV_PLAY_TIME, CAccess::Now()); }
    void SetPrevPlayTime(DateTime a_stTime) { SetTime(KEY_PREV_PLAY_TIME, a_stTime); }
    // The text as stored, without the fallback to the current time that PrevPlayTime has.
    std::string PrevPlayTimeStr() const { return GetStr(KEY_PREV_PLAY_TIME); }
    std::string CorrectPrevPlayTimeStr() const { return GetCorrectTimeStr(KEY_PREV_PLAY_TIME); }

    // Has the same fallback as PrevPlayTime, but a load does not touch the stored time, so it
    // stays the time that the first run wrote. A record without the key seems to have been
    // installed just now.
    DateTime InstallTime() const { return GetTime(KEY_INSTALL_TIME, CAccess::Now()); }
    void SetInstallTime(DateTime a_stTime) { SetTime(KEY_INSTALL_TIME, a_stTime); }
    std::string InstallTimeStr() const { return GetStr(KEY_INSTALL_TIME); }
    std::string CorrectInstallTimeStr() const { return GetCorrectTimeStr(KEY_INSTALL_TIME); }
    // This and the PST form are worked out from InstallTime at each call and not stored, so they
    // share its fallback and follow any change to it.
    DateTime UTCInstallTime() const { return CExtension::ExToUniversalTime(InstallTime()); }
    DateTime PSTInstallTime() const { return CExtension::ExToPSTTime(InstallTime()); }

    // The record is read once a run, so that is when a play begins.
    void OnAfterDeserialize() override { SetPrevPlayTime(CAccess::Now()); }
};

// What the player bought for good, and the player's test group.
class CCommonUserInfo final : public CCommonBaseInfo {
public:
    // These keys name saved values, so they must stay as they are for old files to be understood.
    static constexpr const char* KEY_IS_REMOVE_ADS = "IsRemoveAds";
    static constexpr const char* KEY_USER_TYPE = "UserType";

    bool IsRemoveAds() const { return GetBool(KEY_IS_REMOVE_ADS); }
    void SetIsRemoveAds(bool a_bIsOn) { SetBool(KEY_IS_REMOVE_ADS, a_bIsOn); }

    // A player who has not been put in a group yet is NONE.
    EUserType UserType() const { return GetEnum(KEY_USER_TYPE, EUserType::NONE); }
    void SetUserType(EUserType a_eUserType) { SetEnum(KEY_USER_TYPE, a_eUserType); }

    // Needed because the product list is a plain member and not a keyed value. A further member of
    // that kind has to be described there too, or it is not saved.
    void DescribeSlots(CSlots& a_oSlots) override;

    // IDs of products in the order in which they were added. The list itself does not keep
    // duplicates out.
    std::vector<std::string> m_oRestoreProductIDList;
};

// The settings.
class CCommonGameInfo final : public CCommonBaseInfo {
public:
    // Keys of saved values, under the same rule as those of the other records: a new name loses
    // the old setting.
    static constexpr const char* KEY_IS_MUTE_BG_SND = "IsMuteBGSnd";
    static constexpr const char* KEY_IS_MUTE_FX_SNDS = "IsMuteFXSnds";
    static constexpr const char* KEY_IS_DISABLE_VIBRATE = "IsDisableVibrate";
    static constexpr const char* KEY_IS_DISABLE_NOTI = "IsDisableNoti";
    static constexpr const char* KEY_BG_SND_VOLUME = "BGSndVolume";
    static constexpr const char* KEY_FX_SNDS_VOLUME = "FXSndsVolume";

    // Mute is kept apart from the volume, so turning it on and off again leaves the chosen volume
    // as it was.
    bool IsMuteBGSnd() const { return GetBool(KEY_IS_MUTE_BG_SND); }
    void SetIsMuteBGSnd(bool a_bIsOn) { SetBool(KEY_IS_MUTE_BG_SND, a_bIsOn); }

    bool IsMuteFXSnds() const { return GetBool(KEY_IS_MUTE_FX_SNDS); }
    void SetIsMuteFXSnds(bool a_bIsOn) { SetBool(KEY_IS_MUTE_FX_SNDS, a_bIsOn); }

    // This flag and the one for notifications are stored in the negative: true means off. A switch
    // in a menu that shows "on" has to turn the value round.
    bool IsDisableVibrate() const { return GetBool(KEY_IS_DISABLE_VIBRATE); }
    void SetIsDisableVibrate(bool a_bIsOn) { SetBool(KEY_IS_DISABLE_VIBRATE, a_bIsOn); }

    bool IsDisableNoti() const { return GetBool(KEY_IS_DISABLE_NOTI); }
    void SetIsDisableNoti(bool a_bIsOn) { SetBool(KEY_IS_DISABLE_NOTI, a_bIsOn); }

    // CCommonGameInfoStorage starts both volumes at 1. The setters pass the number on as given, so
    // a caller keeps it in range.
    float BGSndVolume() const { return GetFlt(KEY_BG_SND_VOLUME); }
    void SetBGSndVolume(float a_fVolume) { SetFlt(KEY_BG_SND_VOLUME, a_fVolume); }

    float FXSndsVolume() const { return GetFlt(KEY_FX_SNDS_VOLUME); }
    void SetFXSndsVolume(float a_fVolume) { SetFlt(KEY_FX_SNDS_VOLUME, a_fVolume); }
};
