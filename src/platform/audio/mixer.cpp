#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_source.h"
#include "platform/base/lasting.h"

namespace engine::mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

struct Channel {
    Voice voice = kNoVoice;
    bool paused = false;
};

struct Device {
    bool is_open = false;
    std::array<Channel, kChannels> channels;
    Voice last_voice = kNoVoice;
    // Converted to the device's format on first use.
    std::map<std::shared_ptr<AudioClip>, Mix_Chunk*> chunks;
};

template <class Act>
void WithChannelOf(Voice voice, Act act) {
    auto& device = Lasting<Device>();
    const auto channel = std::ranges::find(device.channels, voice, &Channel::voice);
    if (device.is_open && voice != kNoVoice && channel != device.channels.end()) {
        act(static_cast<int>(channel - device.channels.begin()));
    }
}

Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    Mix_Chunk*& chunk = Lasting<Device>().chunks[clip];
    if (!chunk) {
        chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->Wav().data(), static_cast<int>(clip->Wav().size())), 1);
    }
    return chunk;
}

}  // namespace

bool Open() {
    auto& device = Lasting<Device>();
    device.is_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                     Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (device.is_open) {
        Mix_AllocateChannels(kChannels);
    }
    return device.is_open;
}

void Close() {
    auto& device = Lasting<Device>();
    if (device.is_open) {
        for (const auto& [clip, chunk] : device.chunks) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
    }
    device = {};
}

void Suspend(bool suspended) {
    const auto& device = Lasting<Device>();
    for (int channel = 0; device.is_open && channel < kChannels; ++channel) {
        suspended || device.channels[channel].paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

Voice Play(const std::shared_ptr<AudioClip>& clip, bool loops, float volume, float pan) {
    auto& device = Lasting<Device>();
    const int channel = device.is_open ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) {
        return kNoVoice;
    }
    device.channels[channel] = {++device.last_voice};
    // Before it starts, so that a muted sound gives no blip.
    SetVolume(device.last_voice, volume);
    const auto gain = [](float toward) {
        return static_cast<Uint8>(255 * std::clamp(1 + toward, 0.0f, 1.0f));
    };
    Mix_SetPanning(channel, gain(-pan), gain(pan));
    Mix_PlayChannel(channel, ChunkOf(clip), loops ? -1 : 0);
    return device.last_voice;
}

void SetVolume(Voice voice, float volume) {
    WithChannelOf(voice,
                  [&](int channel) { Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME)); });
}

void SetPaused(Voice voice, bool paused) {
    WithChannelOf(voice, [&](int channel) {
        Lasting<Device>().channels[channel].paused = paused;
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    });
}

void Stop(Voice voice) {
    WithChannelOf(voice, Mix_HaltChannel);
}

}  // namespace engine::mixer
