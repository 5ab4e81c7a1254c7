/*
 * Combines tweens into one sequence and starts or observes animations. The overload for a single
 * tween wraps it in a list, so the sequence is built in one place.
 */
#include "foundation/scene/animations.h"

namespace CFactory {

engine::Tween MakeSequence(const std::vector<engine::Tween>& a_oAniList,
                           std::function<void(engine::Tween)> a_oCallback, float a_fDelay,
                           engine::Ease a_eEase, bool a_bIsJoin, bool a_bIsRealtime) {
    const engine::Tween oSequence = engine::Tween::Sequence();
    oSequence.SetDelay(a_fDelay).SetTimeBase(a_bIsRealtime ? engine::TimeBase::kReal
                                                           : engine::TimeBase::kScaled);

    for (const engine::Tween& oAni : a_oAniList) {
        // Setting the ease overwrites the tween's own, hence the test for unset.
        if (a_eEase != engine::Ease::kUnset) {
            oAni.SetEase(a_eEase);
        }
        // Tweens of 1 and 2 seconds take 2 seconds joined and 3 appended, the delay aside.
        a_bIsJoin ? oSequence.Join(oAni) : oSequence.Append(oAni);
    }
    if (a_oCallback) {
        // Appended last, so it runs after the tweens, joined or not.
        oSequence.AppendCallback([oSequence, oCallback = std::move(a_oCallback)] { oCallback(oSequence); });
    }
    return oSequence;
}

engine::Tween MakeSequence(const engine::Tween& a_oAni, std::function<void(engine::Tween)> a_oCallback,
                           float a_fDelay, engine::Ease a_eEase, bool a_bIsJoin, bool a_bIsRealtime) {
    return MakeSequence(std::vector{a_oAni}, std::move(a_oCallback), a_fDelay, a_eEase, a_bIsJoin,
                        a_bIsRealtime);
}

}  // namespace CFactory

namespace CExtension {

void ExPlay(const engine::Tween& a_oSender) {
    a_oSender.Play();
}

void ExPlay(engine::TweenAnimation* a_oSender) {
    if (a_oSender) {
        a_oSender->Play();
    }
}

void ExAddCompleteListener(engine::TweenAnimation* a_oSender, std::function<void()> a_oCallback,
                           bool a_bIsReset) {
    // A missing callback returns before the reset, so the listeners already there remain.
    if (!a_oSender || !a_oCallback) {
        return;
    }
    // The reset must come before the new listener is added, or it would remove that one too.
    if (a_bIsReset) {
        a_oSender->Completed().Clear();
    }
    a_oSender->Completed().Add(std::move(a_oCallback));
}

}  // namespace CExtension
