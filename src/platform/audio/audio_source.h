// Sound. Whether a source is playing follows the engine's clock, so it is the same without a sound device.
#pragma once

#include "platform/assets/asset.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace engine {

class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".wav"};

    AudioClip(std::string path, resources::File file);

    float Seconds() const;
};

// The ear of a scene: positioned sounds are panned by where they lie from it.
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

    const std::shared_ptr<AudioClip>& Clip() const;
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loops() const;
    void SetLoops(bool loops);
    bool IsMuted() const;
    void SetMuted(bool muted);
    float Volume() const;
    void SetVolume(float volume);
    void SetPlaysOnBegin(bool plays);

    // From the start. Does nothing without a clip.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

    Space space;
};

void PlayClipAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume);

}  // namespace engine
