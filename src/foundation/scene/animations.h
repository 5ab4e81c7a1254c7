#pragma once

#include <functional>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/tween/tween_animation.h"

namespace CFactory {

// Plays the tweens after the delay, together if joined and else one by one, then calls back with the
// sequence. An unset ease leaves each tween its own.
engine::Tween MakeSequence(const std::vector<engine::Tween>& a_oAniList,
                           std::function<void(engine::Tween)> a_oCallback, float a_fDelay = 0,
                           engine::Ease a_eEase = engine::Ease::kUnset, bool a_bIsJoin = false,
                           bool a_bIsRealtime = false);
engine::Tween MakeSequence(const engine::Tween& a_oAni, std::function<void(engine::Tween)> a_oCallback,
                           float a_fDelay = 0, engine::Ease a_eEase = engine::Ease::kUnset,
                           bool a_bIsJoin = false, bool a_bIsRealtime = false);

}  // namespace CFactory

// Each does nothing for null.
namespace CExtension {

void ExPlay(const engine::Tween& a_oSender);
void ExPlay(engine::TweenAnimation* a_oSender);

// The reset removes the listeners that were added before.
void ExAddCompleteListener(engine::TweenAnimation* a_oSender, std::function<void()> a_oCallback,
                           bool a_bIsReset = true);

}  // namespace CExtension
