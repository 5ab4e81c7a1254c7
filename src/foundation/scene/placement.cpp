/*
 * Changes single coordinates by reading the whole vector, replacing one element in a copy and
 * writing the copy back through the setter, which leaves the other axes as they were. Scale and
 * local position go through the transform, size and anchored position through the rectangle.
 * ExSetScale differs in that it writes one value to all axes.
 */
#include "foundation/scene/placement.h"

namespace CExtension {
namespace {

// Indices into a vector. kZ is used with local positions only, never with the rectangle's vectors.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

// Takes the vector by value, so the caller's own is untouched: {1, 2, 3} with kY and 5 gives {1,
// 5, 3}.
template <class T>
T With(T a_stVector, int a_nAxis, float a_fVal) {
    a_stVector[a_nAxis] = a_fVal;
    return a_stVector;
}

// Gives null both for a null object and for one without a rectangle, so its callers need a single
// test.
engine::Rect* RectOf(const engine::Object* a_oObj) {
    return a_oObj ? a_oObj->GetRect() : nullptr;
}

}  // namespace

void ExSetScale(engine::Object* a_oSender, float a_fVal) {
    if (a_oSender) {
        a_oSender->GetTransform().SetLocalScale(engine::Vec3(a_fVal));
    }
}

void ExSetScaleY(engine::Object* a_oSender, float a_fVal) {
    if (a_oSender) {
        engine::Transform& oTrans = a_oSender->GetTransform();
        oTrans.SetLocalScale(With(oTrans.LocalScale(), kY, a_fVal));
    }
}

void ExSetLocalPosX(engine::Object* a_oSender, float a_fVal) {
    if (a_oSender) {
        engine::Transform& oTrans = a_oSender->GetTransform();
        oTrans.SetLocalPosition(With(oTrans.LocalPosition(), kX, a_fVal));
    }
}

void ExSetLocalPosY(engine::Object* a_oSender, float a_fVal) {
    if (a_oSender) {
        engine::Transform& oTrans = a_oSender->GetTransform();
        oTrans.SetLocalPosition(With(oTrans.LocalPosition(), kY, a_fVal));
    }
}

void ExSetLocalPosZ(engine::Object* a_oSender, float a_fVal) {
    if (a_oSender) {
        engine::Transform& oTrans = a_oSender->GetTransform();
        oTrans.SetLocalPosition(With(oTrans.LocalPosition(), kZ, a_fVal));
    }
}

void ExSetSizeDeltaX(engine::Object* a_oSender, float a_fVal) {
    if (engine::Rect* oRect = RectOf(a_oSender)) {
        oRect->SetSizeDelta(With(oRect->SizeDelta(), kX, a_fVal));
    }
}

void ExSetSizeDeltaY(engine::Object* a_oSender, float a_fVal) {
    if (engine::Rect* oRect = RectOf(a_oSender)) {
        oRect->SetSizeDelta(With(oRect->SizeDelta(), kY, a_fVal));
    }
}

void ExSetAnchorPosX(engine::Object* a_oSender, float a_fVal) {
    if (engine::Rect* oRect = RectOf(a_oSender)) {
        oRect->SetAnchoredPosition(With(oRect->AnchoredPosition(), kX, a_fVal));
    }
}

}  // namespace CExtension
