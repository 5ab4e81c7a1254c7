#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Pulls back by a tenth before it sets off.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each a quarter as high as the one before.
float OutBounce(float t) {
    float x = t * 2.75f;
    float half_width = 1;
    while (x > half_width && half_width > 0.125f) {
        x -= half_width * 1.5f;
        half_width /= 2;
    }
    return 1 - (half_width * half_width - x * x);
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::kLinear:
            return t;
        case Ease::kInQuad:
            return t * t;
        case Ease::kInOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::kInOutSine:
            return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::kInBack:
            return InBack(t);
        case Ease::kOutBack:
            return 1 - InBack(1 - t);
        case Ease::kOutBounce:
            return OutBounce(t);
        case Ease::kUnset:
        case Ease::kOutQuad:
            break;
    }
    return t * (2 - t);
}

}  // namespace engine
