// One coordinate of an object at a time. Each does nothing for null.
#pragma once

#include "platform/scene/object.h"

namespace CExtension {

void ExSetScale(engine::Object* a_oSender, float a_fVal);
void ExSetScaleY(engine::Object* a_oSender, float a_fVal);
void ExSetLocalPosX(engine::Object* a_oSender, float a_fVal);
void ExSetLocalPosY(engine::Object* a_oSender, float a_fVal);
void ExSetLocalPosZ(engine::Object* a_oSender, float a_fVal);

// These also do nothing for an object without a rectangle.
void ExSetSizeDeltaX(engine::Object* a_oSender, float a_fVal);
void ExSetSizeDeltaY(engine::Object* a_oSender, float a_fVal);
void ExSetAnchorPosX(engine::Object* a_oSender, float a_fVal);

}  // namespace CExtension
