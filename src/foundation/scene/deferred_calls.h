// A deferred call is a routine of its sender, and is dropped unheard when the sender is destroyed or its
// object is hidden. So a callback may capture the sender's `this`; one that must be heard needs a sender that
// stays.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace CExtension {

using LateCallback = std::function<void(engine::Component*)>;

// Told whether this is the closing call. Answers true to go on.
using RepeatCallback = std::function<bool(engine::Component*, bool)>;

// At the end of the frame.
void ExLateCallFunc(engine::Component* a_oSender, LateCallback a_oCallback);

// In a later frame, also for a delay of 0.
void ExLateCallFunc(engine::Component* a_oSender, LateCallback a_oCallback, float a_fDelay,
                    bool a_bIsRealtime = false);

// Calls at every step until the callback declines or the maximum has passed, then once more to close. The
// maximum runs on the wall clock, so time in the background counts.
void ExRepeatCallFunc(engine::Component* a_oSender, RepeatCallback a_oCallback, float a_fDeltaTime,
                      float a_fMaxDeltaTime, bool a_bIsRealtime = false);

}  // namespace CExtension

namespace CFactory {

// One wait, for another routine to await.
engine::Routine CreateWaitForSecs(float a_fDeltaTime, bool a_bIsRealtime = false);

}  // namespace CFactory
