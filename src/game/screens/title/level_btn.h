#pragma once

#include "foundation/records.h"
#include "platform/scene/object.h"

namespace Func {

// Gives a button of a stage page the look of its level: cleared, next to play, or locked. The stage's first
// a_nNumClears levels are the cleared ones.
void SetupLevelBtn(engine::Object* a_oBtnObj, const STIDInfo& a_stIDInfo, int a_nNumClears);

}  // namespace Func
