/*
 * Plays background sound through a single voice and effects through a pool of voices for each
 * path. An effect request takes a voice from FindPlayableFXSnd, which creates one up to the path's
 * limit and then reuses silent ones. Clips come from the resource manager, with failures turned
 * into silence. The mute and volume settings for effects are stored for later sounds and also
 * pushed to the voices that already exist.
 */
#include "framework/data/snd_manager.h"

#include <algorithm>

#include "foundation/define/templates.h"
#include "foundation/device/device.h"
#include "foundation/values/collections.h"
#include "foundation/values/compare.h"
#include "framework/core/scene_manager.h"
#include "framework/data/res_manager.h"
#include "framework/native/app_msg_sender.h"
#include "platform/base/contain.h"

namespace {

constexpr int DEF_MAX_NUM_DUPLICATE_FX_SNDS = 10;

// Without a main camera this is a default vector, so sounds can still be placed.
engine::Vec3 ListenerPos() {
    const engine::Camera* oCamera = CSceneManager::MainCamera();
    return oCamera ? oCamera->GetObject()->GetTransform().WorldPosition() : engine::Vec3();
}

// An asked volume of 0 means the channel's own. With a channel at 0.5, asking 0 gives 0.5 and
// asking 0.8 gives 0.8, so a caller cannot get silence by asking for 0.
float ChooseVolume(float a_fAsked, float a_fChannel) {
    return CAccessExtension::ExIsEquals(a_fAsked, 0) ? a_fChannel : a_fAsked;
}

// A clip that is missing or cannot be read is named once, and is silence from then on: no step of the game
// fails for want of a sound.
std::shared_ptr<engine::AudioClip> GetClip(const std::string& a_oFilePath) {
    std::shared_ptr<engine::AudioClip> oClip;
    if (!engine::Contain([&] { oClip = CResManager::Inst().GetRes<engine::AudioClip>(a_oFilePath); })) {
        // A load that throws leaves nothing in the cache. This empty entry makes the next GetRes
        // return null at once, without another load or report.
        CResManager::Inst().AddRes<engine::AudioClip>(a_oFilePath, nullptr);
    }
    return oClip;
}

}  // namespace

void CSndManager::OnCreate() {
    CSingleton::OnCreate();
    m_oBGSnd = CFactory::CreateCloneObj<CSnd>("BGSnd", KCDefine::U_OBJ_P_G_BG_SND, GetObject());
    // CreateFXSnd dereferences this origin, so it must be set before the first effect is played.
    m_oFXSndOrigin.emplace(KCDefine::U_OBJ_P_G_FX_SND);
}

CSnd* CSndManager::PlayBGSnd(const std::string& a_oFilePath, float a_fVolume, bool a_bIsLoop) {
    return PlayBGSnd(a_oFilePath, ListenerPos(), a_fVolume, a_bIsLoop);
}

CSnd* CSndManager::PlayBGSnd(const std::string& a_oFilePath, engine::Vec3 a_stPos, float a_fVolume,
                             bool a_bIsLoop) {
    // Asking for the path that is already playing leaves it running, and the new volume, position
    // and loop setting are ignored. The same path starts again once it has stopped.
    if (!IsPlayingBGSnd() || a_oFilePath != m_oBGSndPath) {
        m_oBGSndPath = a_oFilePath;
        m_oBGSnd->SetVolume(ChooseVolume(a_fVolume, BGSndVolume()));
        m_oBGSnd->GetObject()->GetTransform().SetWorldPosition(a_stPos);
        m_oBGSnd->PlaySnd(GetClip(a_oFilePath), a_bIsLoop, false);
    }
    return m_oBGSnd;
}

CSnd* CSndManager::PlayFXSnd(const std::string& a_oFilePath, float a_fVolume, bool a_bIsLoop) {
    return PlayFXSnd(a_oFilePath, ListenerPos(), a_fVolume, a_bIsLoop);
}

CSnd* CSndManager::PlayFXSnd(const std::string& a_oFilePath, engine::Vec3 a_stPos, float a_fVolume,
                             bool a_bIsLoop) {
    // Null when no voice is free or none could be made. The sound is then dropped and the caller
    // gets null, so the result has to be checked before use.
    CSnd* oSnd = FindPlayableFXSnd(a_oFilePath);
    if (oSnd) {
        // A new voice does not know the current mute setting, and a reused one may carry an old
        // volume, so both are set on each play.
        oSnd->SetIsMute(m_bIsMuteFXSnds);
        oSnd->SetVolume(ChooseVolume(a_fVolume, m_fFXSndsVolume));
        oSnd->GetObject()->GetTransform().SetWorldPosition(a_stPos);
        // A sound at the listener's position is played flat. The overload without a position
        // passes just that, so its sounds are flat too.
        oSnd->PlaySnd(GetClip(a_oFilePath), a_bIsLoop, !CAccessExtension::ExIsEquals(a_stPos, ListenerPos()));
    }
    return oSnd;
}

void CSndManager::PlayOneShotSnd(const std::string& a_oFilePath, engine::Vec3 a_stPos, float a_fVolume) {
    // A muted one-shot is not started at all, whereas a muted effect voice still plays silently
    // and can be heard if the mute is lifted.
    if (!m_bIsMuteFXSnds) {
        engine::PlayClipAt(GetClip(a_oFilePath), a_stPos, ChooseVolume(a_fVolume, m_fFXSndsVolume));
    }
}

void CSndManager::SetMaxNumDuplicateFXSnds(const std::string& a_oKey, int a_nNumDuplicateFXSnds) {
    // Lowering the limit removes no voices; it only stops new ones from being made for that path.
    m_oMaxNumDuplicateFXSndsDict[a_oKey] = a_nNumDuplicateFXSnds;
}

void CSndManager::SetIsMuteFXSnds(bool a_bIsMute) {
    m_bIsMuteFXSnds = a_bIsMute;
    EnumerateFXSnds([&](CSnd* a_oSnd) { a_oSnd->SetIsMute(a_bIsMute); });
}

void CSndManager::SetFXSndsVolume(float a_fVolume) {
    m_fFXSndsVolume = a_fVolume;
    // Overwrites the volume of each pooled voice, including those that were started with a volume
    // of their own.
    EnumerateFXSnds([&](CSnd* a_oSnd) { a_oSnd->SetVolume(a_fVolume); });
}

void CSndManager::Vibrate() const {
    if (!m_bIsDisableVibrate && engine::device::CanVibrate()) {
        engine::device::Vibrate();
    }
}

void CSndManager::Vibrate(float a_fDuration, EVibrateType a_eType, EVibrateStyle a_eStyle,
                          float a_fIntensity) const {
    // Without haptic support the type, style, duration and intensity are dropped and the plain
    // vibration is used, which makes its own checks.
    if (!CAccess::IsSupportsHapticFeedback()) {
        Vibrate();
    } else if (!m_bIsDisableVibrate && engine::device::CanVibrate()) {
        // Duration and intensity are held to 0 to 1: a duration of 2.5 is sent as 1, and an
        // intensity of -0.2 as 0.
        CAppMsgSender::Inst().SendVibrateMsg(a_eType, a_eStyle, std::clamp(a_fDuration, 0.0f, 1.0f),
                                             std::clamp(a_fIntensity, 0.0f, 1.0f));
    }
}

CSnd* CSndManager::FindPlayableFXSnd(const std::string& a_oKey) {
    auto& oSndList = m_oFXSndDictContainer[a_oKey];
    // Below the limit a new voice is made even if an older one is silent. With the default of 10,
    // the first ten requests for a path create voices, and the eleventh reuses the first silent
    // one or gets null. ssize is signed, so a limit of 0 or less simply allows no voices.
    if (std::ssize(oSndList) <
        CAccessExtension::ExGetVal(m_oMaxNumDuplicateFXSndsDict, a_oKey, DEF_MAX_NUM_DUPLICATE_FX_SNDS)) {
        CSnd* oSnd = CreateFXSnd();
        // The voice joins the path's list here, which is how later mute and volume changes reach
        // it.
        return oSnd ? oSndList.emplace_back(oSnd).Get() : nullptr;
    }
    const auto oSilent =
        std::ranges::find_if_not(oSndList, [](const CSnd* a_oSnd) { return a_oSnd->IsPlaying(); });
    return oSilent == oSndList.end() ? nullptr : oSilent->Get();
}

// No step of the game fails for want of an effect: a voice that cannot be made is reported once.
CSnd* CSndManager::CreateFXSnd() {
    CSnd* oSnd = nullptr;
    if (!m_bIsFXSndBroken) {
        // One failure sets the flag, and later calls then return null without trying again.
        m_bIsFXSndBroken = !engine::Contain(
            [&] { oSnd = CFactory::CreateCloneObj<CSnd>("FXSnd", *m_oFXSndOrigin, GetObject()); });
    }
    return oSnd;
}

// The callback must not play an effect, since that can add to the lists being walked.
void CSndManager::EnumerateFXSnds(const std::function<void(CSnd*)>& a_oCallback) {
    for (const auto& [oPath, oSndList] : m_oFXSndDictContainer) {
        std::ranges::for_each(oSndList, a_oCallback);
    }
}
