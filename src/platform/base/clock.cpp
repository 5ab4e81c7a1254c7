/*
 * Keeps a real and a scaled timeline plus a calendar that is either the system's or a virtual one.
 * `Advance` moves them together, once a frame. The state is a `PerRun`, so the next run starts
 * again from zero, on the system's calendar.
 */
#include "platform/base/clock.h"

#include <algorithm>
#include <atomic>

#include "platform/base/per_run.h"

namespace engine::clock {
namespace {

struct Timeline {
    double seconds = 0;
    float delta = 0;

    void Advance(double step) {
        seconds += step;
        delta = static_cast<float>(step);
    }
};

struct Clock {
    Timeline scaled;
    Timeline real;
    long frame_count = 0;
    float scale = 1;
    int target_frame_rate = -1;

    // These two are atomic because `Now` reads them from any thread.
    std::atomic<bool> is_virtual = false;
    std::atomic<WallTime::duration> virtual_now;
};

Clock& Current() {
    return PerRun<Clock>();
}

const Timeline& Of(TimeBase base) {
    return base == TimeBase::kScaled ? Current().scaled : Current().real;
}

}  // namespace

float Delta(TimeBase base) {
    return Of(base).delta;
}

double Seconds(TimeBase base) {
    return Of(base).seconds;
}

long FrameCount() {
    return Current().frame_count;
}

WallTime Now() {
    return Current().is_virtual ? WallTime(Current().virtual_now.load()) : std::chrono::system_clock::now();
}

float Scale() {
    return Current().scale;
}

void SetScale(float new_scale) {
    // A negative scale counts as 0, which stops scaled time instead of turning it back.
    Current().scale = std::max(new_scale, 0.0f);
}

int TargetFrameRate() {
    return Current().target_frame_rate;
}

void SetTargetFrameRate(int rate) {
    Current().target_frame_rate = rate;
}

void Advance(double real_seconds) {
    Clock& clock = Current();
    ++clock.frame_count;
    clock.real.Advance(real_seconds);
    clock.scaled.Advance(real_seconds * clock.scale);
    // The calendar gets the unscaled step: at scale 0.5, a frame of 0.02 s adds 0.01 s to scaled
    // time and 0.02 s here.
    Skip(real_seconds);
}

void MakeVirtual(WallTime start) {
    Clock& clock = Current();
    // Stored before the flag is set, so a thread that sees the flag finds the start in place.
    clock.virtual_now = start.time_since_epoch();
    clock.is_virtual = true;
}

bool IsVirtual() {
    return Current().is_virtual;
}

void Skip(double seconds) {
    auto& now = Current().virtual_now;
    now = now.load() + std::chrono::round<WallTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace engine::clock
