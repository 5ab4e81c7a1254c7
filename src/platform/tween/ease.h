#pragma once

namespace engine {

// A tween whose ease is unset plays out-quad.
enum class Ease { kUnset, kLinear, kInQuad, kOutQuad, kInOutQuad, kInOutSine, kInBack, kOutBack, kOutBounce };

// How far a tween has come when `t` of its time, from 0 to 1, has passed.
float Eased(Ease ease, float t);

}  // namespace engine
