// One clock for everything. It moves between frames only, and the windowless host makes it virtual.
#pragma once

#include <chrono>

namespace engine {

// Scaled time follows the time scale and stands still at 0; real time does not.
enum class TimeBase { kScaled, kReal };

namespace clock {

using WallTime = std::chrono::system_clock::time_point;

// A wait is over when it is this close: 0.15f is a hair more than nine frames of 1/60 s.
inline constexpr double kTolerance = 1e-5;

// Seconds that this frame adds.
float Delta(TimeBase base = TimeBase::kScaled);
// Seconds since the start.
double Seconds(TimeBase base = TimeBase::kScaled);
long FrameCount();

// The calendar's time. May be called from any thread.
WallTime Now();

// A new scale counts from the next frame.
float Scale();
void SetScale(float scale);

// The desktop host paces its frames by this; 0 or less means the display's rate.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

// For the hosts.
void Advance(double real_seconds);
// From here on `Now` is `start` plus the real time that `Advance` and `Skip` add.
void MakeVirtual(WallTime start);
bool IsVirtual();
// Lets the virtual calendar run on while no frames do.
void Skip(double seconds);

}  // namespace clock
}  // namespace engine
