/*
 * Wraps one audio source as a voice that can be started, paused, resumed and stopped. OnCreate
 * finds the source, and the other methods use it without a check, so it has to run first.
 */
#pragma once

#include "framework/core/component.h"
#include "platform/assets/required.h"
#include "platform/audio/audio_source.h"

// One voice: the audio source on or below its object.
class CSnd : public CComponent {
public:
    void OnCreate() override {
        m_oAudioSrc = engine::RequireComponent<engine::AudioSource>(*GetObject());
        // Keeps the source from starting by itself; sound begins with PlaySnd.
        m_oAudioSrc->SetPlaysOnBegin(false);
    }

    bool IsMute() const { return m_oAudioSrc->IsMuted(); }
    void SetIsMute(bool a_bIsMute) { m_oAudioSrc->SetMuted(a_bIsMute); }
    float Volume() const { return m_oAudioSrc->Volume(); }
    void SetVolume(float a_fVolume) { m_oAudioSrc->SetVolume(a_fVolume); }
    bool IsPlaying() const { return m_oAudioSrc->IsPlaying(); }

    // A voice that has once played flat stays so.
    void PlaySnd(std::shared_ptr<engine::AudioClip> a_oAudioClip, bool a_bIsLoop, bool a_bIs3DSnd) {
        // Clip, loop and space are set before Play, so that playback starts with the new settings
        // and not those of the last sound.
        m_oAudioSrc->SetClip(std::move(a_oAudioClip));
        m_oAudioSrc->SetLoops(a_bIsLoop);
        if (!a_bIs3DSnd) {
            m_oAudioSrc->space = {0, 0, 0};
        }
        m_oAudioSrc->Play();
    }
    void PauseSnd() { m_oAudioSrc->Pause(); }
    void ResumeSnd() { m_oAudioSrc->Resume(); }
    void StopSnd() { m_oAudioSrc->Stop(); }

private:
    engine::Handle<engine::AudioSource> m_oAudioSrc;
};
