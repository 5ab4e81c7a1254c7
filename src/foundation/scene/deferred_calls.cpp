/*
 * Runs callbacks later as routines started on the sending component. The public functions ignore a
 * null sender and otherwise start a routine that waits, then calls.
 */
#include "foundation/scene/deferred_calls.h"

#include "foundation/callbacks.h"

engine::Routine CFactory::CreateWaitForSecs(float a_fDeltaTime, bool a_bIsRealtime) {
    co_await engine::WaitForSeconds(a_fDeltaTime,
                                    a_bIsRealtime ? engine::TimeBase::kReal : engine::TimeBase::kScaled);
}

namespace CExtension {
namespace {

// The callback is taken by value because the routine outlives the call that created it; a
// reference could dangle after the first wait.
engine::Routine ExDoLateCallFunc(engine::Component* a_oSender, LateCallback a_oCallback) {
    co_await engine::WaitForEndOfFrame();
    CFunc::Dispatch(a_oCallback, a_oSender);
}

engine::Routine ExDoLateCallFunc(engine::Component* a_oSender, LateCallback a_oCallback, float a_fDelay,
                                 bool a_bIsRealtime) {
    co_await CFactory::CreateWaitForSecs(a_fDelay, a_bIsRealtime);
    CFunc::Dispatch(a_oCallback, a_oSender);
}

engine::Routine ExDoRepeatCallFunc(engine::Component* a_oSender, RepeatCallback a_oCallback,
                                   float a_fDeltaTime, float a_fMaxDeltaTime, bool a_bIsRealtime) {
    // The deadline is fixed before the first wait and is looked at only when a step ends, so a
    // step on slowed scaled time can overrun it.
    const auto stEndTime = engine::clock::Now() + std::chrono::duration<double>(a_fMaxDeltaTime);
    for (bool bIsGoOn = true; bIsGoOn;) {
        co_await CFactory::CreateWaitForSecs(a_fDeltaTime, a_bIsRealtime);
        const bool bIsInTime = engine::clock::Now() < stEndTime;
        // The callback stands first so that the step that passes the deadline still gets its
        // ordinary call. A step of 0.25 and a maximum of 1 give about four such calls.
        bIsGoOn = a_oCallback(a_oSender, false) && bIsInTime;
    }
    // The closing call comes after a refusal and after a timeout alike, and its answer is ignored.
    a_oCallback(a_oSender, true);
}

}  // namespace

void ExLateCallFunc(engine::Component* a_oSender, LateCallback a_oCallback) {
    if (a_oSender) {
        a_oSender->StartRoutine(ExDoLateCallFunc(a_oSender, std::move(a_oCallback)));
    }
}

void ExLateCallFunc(engine::Component* a_oSender, LateCallback a_oCallback, float a_fDelay,
                    bool a_bIsRealtime) {
    if (a_oSender) {
        a_oSender->StartRoutine(ExDoLateCallFunc(a_oSender, std::move(a_oCallback), a_fDelay, a_bIsRealtime));
    }
}

void ExRepeatCallFunc(engine::Component* a_oSender, RepeatCallback a_oCallback, float a_fDeltaTime,
                      float a_fMaxDeltaTime, bool a_bIsRealtime) {
    if (a_oSender) {
        a_oSender->StartRoutine(ExDoRepeatCallFunc(a_oSender, std::move(a_oCallback), a_fDeltaTime,
                                                   a_fMaxDeltaTime, a_bIsRealtime));
    }
}

}  // namespace CExtension
