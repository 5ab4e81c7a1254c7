/*
 * Plays clips through the mixer but keeps its own account of time, so that a sound starts, pauses
 * and ends on the clock even when the mixer gives it no voice. Play sets the moment of the end
 * from the clip's length, Pause trades it for the seconds left, and Resume trades those back.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include <SDL.h>

#include "platform/assets/fields.h"
#include "platform/base/error.h"
#include "platform/render/camera.h"

namespace engine {
namespace {

double Now() {
    return clock::Seconds(TimeBase::kReal);
}

// Runs from -1 at the left edge of the view to 1 at the right. In a view 20 wide centred on x = 5,
// a sound at x = 10 gets 2 * 5 / 20 = 0.5.
float PanAt(Vec3 position) {
    const Box view = VisibleWorld();
    return std::clamp(2 * (position.x - view.Center().x) / view.Size().x, -1.0f, 1.0f);
}

}  // namespace

AudioClip::AudioClip(std::string path, resources::File file)
    : Asset(std::move(path)), wav_(std::move(file.bytes)) {
    // Otherwise a file shorter than its header says plays the part that is there.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size())), 1, &format, &samples,
                        &size)) {
        throw Error(file.name + ": " + SDL_GetError());
    }
    // The samples served only to check the file and learn its size; the mixer decodes the kept
    // bytes itself.
    SDL_FreeWAV(samples);
    // Bits over bits per second: 176400 bytes of 16-bit stereo at 44100 Hz last 1411200 / 1411200
    // = 1 second.
    seconds_ =
        8.0f * size / (SDL_AUDIO_BITSIZE(format.format) * format.channels * static_cast<float>(format.freq));
}

void AudioSource::Read(Fields& fields) {
    fields.Read("clip", clip_);
    fields.Read("loops", loops_);
    fields.Read("volume", volume_);
    fields.Read("playsOnBegin", plays_on_begin_);
}

void AudioSource::OnBegin() {
    if (plays_on_begin_) {
        Play();
    }
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    mixer::SetVolume(voice_, Loudness());
}

void AudioSource::SetVolume(float volume) {
    // Written so that a NaN, which fails the comparison, becomes 0 too.
    volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    mixer::SetVolume(voice_, Loudness());
}

void AudioSource::Play() {
    Stop();
    if (clip_) {
        const float pan = space.spatial_blend * PanAt(GetObject()->GetTransform().WorldPosition());
        voice_ = mixer::Play(clip_, loops_, Loudness(), pan);
        ends_at_ = loops_ ? std::numeric_limits<double>::infinity() : Now() + clip_->Seconds();
    }
}

void AudioSource::Pause() {
    if (IsPlaying()) {
        // Clearing the end makes IsPlaying false, so a second Pause cannot overwrite the seconds
        // left. For a loop they are infinite, and Resume makes its end infinite again.
        seconds_left_ = std::exchange(ends_at_, 0) - Now();
        mixer::SetPaused(voice_, true);
    }
}

void AudioSource::Resume() {
    if (seconds_left_ > 0) {
        ends_at_ = Now() + std::exchange(seconds_left_, 0);
        mixer::SetPaused(voice_, false);
    }
}

void AudioSource::Stop() {
    mixer::Stop(std::exchange(voice_, mixer::kNoVoice));
    ends_at_ = seconds_left_ = 0;
}

bool AudioSource::IsPlaying() const {
    return Now() < ends_at_;
}

void PlayClipAt(std::shared_ptr<AudioClip> clip, Vec3 position, float volume) {
    if (clip) {
        mixer::Play(clip, false, volume, PanAt(position));
    }
}

}  // namespace engine
