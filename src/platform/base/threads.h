// Work that crosses threads. Everything else in the engine belongs to the main thread.
#pragma once

#include <functional>

namespace engine {

bool IsMainThread();

// Runs `work` at the start of the next frame. May be called from any thread.
void PostToMainThread(std::function<void()> work);

// Runs `work` after `delay` seconds of real time on the one background thread; what is due together runs in
// the order asked. Under a virtual clock it runs at the start of the frame that reaches that time, so that
// every run is the same. May be called from any thread.
void RunInBackground(double delay, std::function<void()> work);

// For the runtime: the start of a frame, and the end of the app, which drops what is still waiting.
void RunDueWork();
void StopBackgroundWork();

}  // namespace engine
