// Sound. Whether a source is playing follows the engine's clock, so it is the same without a sound device.
#pragma once

#include "platform/assets/asset.h"
#include "platform/audio/mixer.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace engine {

class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".wav"};

    AudioClip(std::string path, resources::File file);

    float Seconds() const { return seconds_; }
    const std::string& Wav() const { return wav_; }

private:
    std::string wav_;
    float seconds_ = 0;
};

// The ear of a scene: positioned sounds are panned by where they lie in the view.
class AudioListener final : public Component {};

class AudioSource final : public Component {
public:
    // How much the source's place in the world counts.
    struct Space {
        float doppler_level = 1;
        float spatial_blend = 0;
        float reverb_zone_mix = 1;
    };

    void Read(Fields& fields) override;
    void OnBegin() override;
    void OnDisable() override { Stop(); }

    // A new clip and looping count from the next `Play`.
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool Loops() const { return loops_; }
    void SetLoops(bool loops) { loops_ = loops; }
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void SetPlaysOnBegin(bool plays) { plays_on_begin_ = plays; }

    // From the start. Does nothing without a clip.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

    Space space;

private:
    float Loudness() const { return muted_ ? 0 : volume_; }

    std::shared_ptr<AudioClip> clip_;
    bool loops_ = false;
    bool muted_ = false;
    bool plays_on_begin_ = false;
    float volume_ = 1;
    mixer::Voice voice_ = mixer::kNoVoice;
    // In real time.
    double ends_at_ = 0;
    // Above 0 while it is paused.
    double seconds_left_ = 0;
};

void PlayClipAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume);

}  // namespace engine
