// Comparisons that forgive rounding. Floats are equal when they are close for their size; doubles only within
// the smallest step there is.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

#include "platform/base/geometry.h"

namespace CAccessExtension {

// The second argument takes the type of the first, so a double passed beside a float is compared
// as a float.
template <std::floating_point T>
bool ExIsEquals(T a_tSender, std::type_identity_t<T> a_tRhs) {
    if constexpr (std::same_as<T, float>) {
        return engine::Approximately(a_tSender, a_tRhs);
    } else {
        // The step is about 4.9e-324, so doubles of ordinary size must match to the last bit: 0.1
        // + 0.2 does not equal 0.3 here.
        return std::abs(a_tSender - a_tRhs) <= std::numeric_limits<T>::denorm_min();
    }
}

inline bool ExIsEquals(engine::Vec2 a_stSender, engine::Vec2 a_stRhs) {
    return ExIsEquals(a_stSender.x, a_stRhs.x) && ExIsEquals(a_stSender.y, a_stRhs.y);
}

inline bool ExIsEquals(engine::Vec3 a_stSender, engine::Vec3 a_stRhs) {
    return ExIsEquals(engine::Vec2(a_stSender), engine::Vec2(a_stRhs)) && ExIsEquals(a_stSender.z, a_stRhs.z);
}

template <std::floating_point T>
bool ExIsLess(T a_tSender, std::type_identity_t<T> a_tRhs) {
    // The step vanishes when subtracted from an ordinary value, which leaves a plain less-than.
    // Nothing here asks ExIsEquals, so two close floats can be both less and equal.
    return a_tSender < a_tRhs - std::numeric_limits<T>::denorm_min();
}

template <std::floating_point T>
bool ExIsGreate(T a_tSender, std::type_identity_t<T> a_tRhs) {
    return a_tSender > a_tRhs + std::numeric_limits<T>::denorm_min();
}

template <std::floating_point T>
bool ExIsLessEquals(T a_tSender, std::type_identity_t<T> a_tRhs) {
    // For floats the second test also lets in a sender slightly above the other value.
    return ExIsLess(a_tSender, a_tRhs) || ExIsEquals(a_tSender, a_tRhs);
}

template <std::floating_point T>
bool ExIsGreateEquals(T a_tSender, std::type_identity_t<T> a_tRhs) {
    return ExIsGreate(a_tSender, a_tRhs) || ExIsEquals(a_tSender, a_tRhs);
}

}  // namespace CAccessExtension
