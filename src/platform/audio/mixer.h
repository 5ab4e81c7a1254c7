// The sound device. While it is not open, or when there is none, every call does nothing.
#pragma once

#include <memory>

namespace engine {

class AudioClip;

namespace mixer {

// One playing of a clip. Using it after it has ended does nothing.
using Voice = int;
inline constexpr Voice kNoVoice = 0;

// Tells whether there is a device.
bool Open();
void Close();
// Holds and releases all that is playing, for when the app is in the background.
void Suspend(bool suspended);

// `pan` runs from -1 at the left to 1 at the right.
Voice Play(const std::shared_ptr<AudioClip>& clip, bool loops, float volume, float pan);
void SetVolume(Voice voice, float volume);
void SetPaused(Voice voice, bool paused);
void Stop(Voice voice);

}  // namespace mixer
}  // namespace engine
