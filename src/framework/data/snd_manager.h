#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/scene/objects.h"
#include "framework/core/singleton.h"
#include "framework/data/snd.h"

// One channel of music, and a small pool of voices for each effect. A volume of 0 asks for the channel's own.
class CSndManager : public CSingleton<CSndManager> {
public:
    void OnCreate() override;

    // The music that is playing is not started again.
    CSnd* PlayBGSnd(const std::string& a_oFilePath, float a_fVolume = 0, bool a_bIsLoop = true);
    CSnd* PlayBGSnd(const std::string& a_oFilePath, engine::Vec3 a_stPos, float a_fVolume = 0,
                    bool a_bIsLoop = true);
    void StopBGSnd() { m_oBGSnd->StopSnd(); }
    void PauseBGSnd() { m_oBGSnd->PauseSnd(); }
    void ResumeBGSnd() { m_oBGSnd->ResumeSnd(); }

    // Null when all the voices that the effect may have are sounding.
    CSnd* PlayFXSnd(const std::string& a_oFilePath, float a_fVolume = 0, bool a_bIsLoop = false);
    CSnd* PlayFXSnd(const std::string& a_oFilePath, engine::Vec3 a_stPos, float a_fVolume = 0,
                    bool a_bIsLoop = false);
    void PlayOneShotSnd(const std::string& a_oFilePath, engine::Vec3 a_stPos, float a_fVolume = 0);
    void StopFXSnds() { EnumerateFXSnds(&CSnd::StopSnd); }
    void PauseFXSnds() { EnumerateFXSnds(&CSnd::PauseSnd); }
    void ResumeFXSnds() { EnumerateFXSnds(&CSnd::ResumeSnd); }
    void SetMaxNumDuplicateFXSnds(const std::string& a_oKey, int a_nNumDuplicateFXSnds);

    bool IsPlayingBGSnd() const { return m_oBGSnd->IsPlaying(); }
    bool IsMuteBGSnd() const { return m_oBGSnd->IsMute(); }
    void SetIsMuteBGSnd(bool a_bIsMute) { m_oBGSnd->SetIsMute(a_bIsMute); }
    float BGSndVolume() const { return m_oBGSnd->Volume(); }
    void SetBGSndVolume(float a_fVolume) { m_oBGSnd->SetVolume(a_fVolume); }
    bool IsMuteFXSnds() const { return m_bIsMuteFXSnds; }
    void SetIsMuteFXSnds(bool a_bIsMute);
    float FXSndsVolume() const { return m_fFXSndsVolume; }
    void SetFXSndsVolume(float a_fVolume);

    bool IsDisableVibrate() const { return m_bIsDisableVibrate; }
    void SetIsDisableVibrate(bool a_bIsDisable) { m_bIsDisableVibrate = a_bIsDisable; }
    void Vibrate() const;
    void Vibrate(float a_fDuration, EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fIntensity) const;

private:
    CSnd* FindPlayableFXSnd(const std::string& a_oKey);
    CSnd* CreateFXSnd();
    void EnumerateFXSnds(const std::function<void(CSnd*)>& a_oCallback);

    engine::Handle<CSnd> m_oBGSnd;
    std::optional<CCloneOrigin> m_oFXSndOrigin;
    // Once an effect's voice could not be made, every effect is dropped.
    bool m_bIsFXSndBroken = false;
    std::string m_oBGSndPath;
    bool m_bIsMuteFXSnds = false;
    bool m_bIsDisableVibrate = false;
    float m_fFXSndsVolume = 0;
    std::map<std::string, int> m_oMaxNumDuplicateFXSndsDict;
    std::map<std::string, std::vector<engine::Handle<CSnd>>> m_oFXSndDictContainer;
};
