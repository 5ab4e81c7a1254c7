/*
 * Computes the bounds and overlaps of boxes, and near equality of floats.
 */
#include "platform/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace engine {

Box Enclose(const Box& local, const Placement& placement) {
    const Vec2 center = placement.Point(local.Center());
    const Vec2 half = local.Size() * 0.5f;
    // A 2 x 2 box turned by 45 degrees has half axes (0.71, 0.71) and (-0.71, 0.71), so it reaches
    // 1.41 each way.
    const Vec2 reach = glm::abs(placement.x_axis * half.x) + glm::abs(placement.y_axis * half.y);
    return {center - reach, center + reach};
}

Box Intersect(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    // The relative bound is 0 for two zeros, and this floor still lets them pass the strict
    // comparison.
    constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

}  // namespace engine
