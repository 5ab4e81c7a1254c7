#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Func {

// The sum within 0 and the maximum. It is formed in 64 bits, so that a large amount cannot wrap to nothing.
constexpr int AddAmount(int a_nAmount, std::int64_t a_nChange, int a_nMax = std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<std::int64_t>(a_nAmount + a_nChange, 0, a_nMax));
}

}  // namespace Func
