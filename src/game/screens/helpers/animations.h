#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/scene/animations.h"

namespace Func {

// Plays authored animations afresh, and calls back when all have completed: at once when there are none.
inline void PlayAnis(const std::vector<engine::TweenAnimation*>& a_oAniList,
                     const std::function<void()>& a_oCallback) {
    if (a_oAniList.empty()) {
        a_oCallback();
    }
    const auto oNumLeft = std::make_shared<std::size_t>(a_oAniList.size());
    for (engine::TweenAnimation* oAni : a_oAniList) {
        CExtension::ExAddCompleteListener(oAni, [oNumLeft, a_oCallback] {
            if (--*oNumLeft == 0) {
                a_oCallback();
            }
        });
        CExtension::ExPlay(oAni);
    }
}

}  // namespace Func
