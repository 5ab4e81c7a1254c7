#include "platform/base/clock.h"

#include <algorithm>
#include <atomic>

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

Timeline scaled;
Timeline real;
long frame_count = 0;
float scale = 1;
int target_frame_rate = -1;

std::atomic<bool> is_virtual = false;
std::atomic<WallTime::duration> virtual_now;

const Timeline& Of(TimeBase base) {
    return base == TimeBase::kScaled ? scaled : real;
}

}  // namespace

float Delta(TimeBase base) {
    return Of(base).delta;
}

double Seconds(TimeBase base) {
    return Of(base).seconds;
}

long FrameCount() {
    return frame_count;
}

WallTime Now() {
    return is_virtual ? WallTime(virtual_now.load()) : std::chrono::system_clock::now();
}

float Scale() {
    return scale;
}

void SetScale(float new_scale) {
    scale = std::max(new_scale, 0.0f);
}

int TargetFrameRate() {
    return target_frame_rate;
}

void SetTargetFrameRate(int rate) {
    target_frame_rate = rate;
}

void Advance(double real_seconds) {
    ++frame_count;
    real.Advance(real_seconds);
    scaled.Advance(real_seconds * scale);
    Skip(real_seconds);
}

void MakeVirtual(WallTime start) {
    virtual_now = start.time_since_epoch();
    is_virtual = true;
}

bool IsVirtual() {
    return is_virtual;
}

void Skip(double seconds) {
    virtual_now =
        virtual_now.load() + std::chrono::round<WallTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace engine::clock
