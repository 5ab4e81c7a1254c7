/*
 * Plays clips through SDL_mixer on a set of chunk channels and one music stream, which counts as
 * one more channel after them. Play gives each sound a new voice number and records it on the
 * channel; later calls look the channel up by that number, so a voice whose channel has been taken
 * over no longer has any effect. The state lives in one lasting Device. While it is closed, Play
 * returns no voice and calls with a voice do nothing.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/audio/audio_source.h"
#include "platform/base/lasting.h"

namespace engine::mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Chunk channels are 0 to 31, which leaves index 32 for the stream.
constexpr int kChannels = 32;
// One loop at a time is converted as it plays: converting a piece of music at once takes several frames.
constexpr int kStream = kChannels;

struct Channel {
    Voice voice = kNoVoice;
    bool paused = false;
};

struct Device {
    bool is_open = false;
    std::array<Channel, kChannels + 1> channels;
    Voice last_voice = kNoVoice;
    // Converted to the device's format on first use.
    std::map<std::shared_ptr<AudioClip>, Mix_Chunk*> chunks;
    // Keeps the clip alive, since the stream reads from its bytes for as long as it plays.
    std::shared_ptr<AudioClip> streamed_clip;
    Mix_Music* stream = nullptr;
};

template <class Act>
void WithChannelOf(Voice voice, Act act) {
    auto& device = Lasting<Device>();
    const auto channel = std::ranges::find(device.channels, voice, &Channel::voice);
    // Channels that have not been used hold kNoVoice, so the search would find one of them for a
    // caller without a voice.
    if (device.is_open && voice != kNoVoice && channel != device.channels.end()) {
        act(static_cast<int>(channel - device.channels.begin()));
    }
}

// Wraps the clip's bytes without copying them, so the clip must outlive whatever reads from the
// result.
SDL_RWops* BytesOf(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Wav().data(), static_cast<int>(clip.Wav().size()));
}

Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    // A reference into the map, so that assigning to it stores the chunk. A failed load leaves
    // null there and is tried again at the next use. The key keeps the clip itself alive until
    // Close.
    Mix_Chunk*& chunk = Lasting<Device>().chunks[clip];
    if (!chunk) {
        chunk = Mix_LoadWAV_RW(BytesOf(*clip), 1);
    }
    return chunk;
}

void StartChunk(int channel, const std::shared_ptr<AudioClip>& clip, bool loops, float pan) {
    // Only the side that the sound is turned away from gets quieter: a pan of 0.5 gives 127 on the
    // left and the full 255 on the right.
    const auto gain = [](float toward) {
        return static_cast<Uint8>(255 * std::clamp(1 + toward, 0.0f, 1.0f));
    };
    Mix_SetPanning(channel, gain(-pan), gain(pan));
    Mix_PlayChannel(channel, ChunkOf(clip), loops ? -1 : 0);
}

void StartStream(const std::shared_ptr<AudioClip>& clip) {
    auto& device = Lasting<Device>();
    // The old music goes before its clip is let go, since it may still read the clip's bytes.
    Mix_FreeMusic(device.stream);
    device.streamed_clip = clip;
    device.stream = Mix_LoadMUSType_RW(BytesOf(*clip), MUS_WAV, 1);
    Mix_PlayMusic(device.stream, -1);
}

void Hold(int channel, bool held) {
    if (channel == kStream) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        held ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

// Linux's sound library prints each step of a search for a device that fails on standard error, eight lines
// or more where the game says one. It is told to say nothing before the mixer loads it, so that the game
// alone tells whether there is a device.
void QuietSoundLibrary() {
    // Static, so the library is opened once and stays loaded along with the handler set in it.
    // Where it cannot be opened, nothing is done.
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    using SetHandler = int (*)(decltype(&SayNothing));
    if (const auto set_handler =
            library ? reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr) {
        set_handler(SayNothing);
    }
}

}  // namespace

bool Open() {
    QuietSoundLibrary();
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
        Mix_FreeMusic(device.stream);
        Mix_CloseAudio();
    }
    // The clips are released only here, once the stream that reads their bytes has been freed.
    device = {};
}

void Suspend(bool suspended) {
    const auto& device = Lasting<Device>();
    for (int channel = 0; device.is_open && channel <= kStream; ++channel) {
        // When the suspension ends, a channel that was paused through SetPaused stays held.
        Hold(channel, suspended || device.channels[channel].paused);
    }
}

Voice Play(const std::shared_ptr<AudioClip>& clip, bool loops, float volume, float pan) {
    auto& device = Lasting<Device>();
    if (!device.is_open) {
        return kNoVoice;
    }
    // A loop takes the stream only when it is not panned, since SDL_mixer's panning works on
    // channels and not on music, and when no other music holds the stream; paused music still
    // does. Otherwise it is played as a chunk. Mix_GroupAvailable gives -1 when all channels are
    // busy, and the sound is then dropped.
    const int channel = loops && pan == 0 && !Mix_PlayingMusic() ? kStream : Mix_GroupAvailable(-1);
    if (channel < 0) {
        return kNoVoice;
    }
    // The new record also clears `paused`, which the channel's last sound may have left set. It
    // must be in place before SetVolume, which finds the channel by this voice.
    device.channels[channel] = {++device.last_voice};
    // Before it starts, so that a muted sound gives no blip.
    SetVolume(device.last_voice, volume);
    channel == kStream ? StartStream(clip) : StartChunk(channel, clip, loops, pan);
    return device.last_voice;
}

void SetVolume(Voice voice, float volume) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64; fractions are cut off.
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
    WithChannelOf(voice, [&](int channel) {
        channel == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    });
}

void SetPaused(Voice voice, bool paused) {
    WithChannelOf(voice, [&](int channel) {
        Lasting<Device>().channels[channel].paused = paused;
        Hold(channel, paused);
    });
}

// The channel keeps its voice number until another Play takes it, so stopping a sound twice merely
// halts a silent channel.
void Stop(Voice voice) {
    WithChannelOf(voice,
                  [](int channel) { channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(channel); });
}

}  // namespace engine::mixer
