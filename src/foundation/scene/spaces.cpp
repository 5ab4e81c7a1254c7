/*
 * Converts pointer positions from pixels to the world plane z = 0, and points or directions
 * between the world and an object's space. The pointer functions all go through the first
 * ExGetWorldPos, and the local ones then through ExToLocal.
 */
#include "foundation/scene/spaces.h"

#include "foundation/define/screen.h"
#include "foundation/device/screen_metrics.h"

namespace CAccessExtension {

engine::Vec3 ExGetWorldPos(engine::Vec2 a_stSender) {
    const engine::Vec3 stScreen = CAccess::ScreenSize();
    // The width follows the real screen's aspect ratio and the height is fixed, so a wider screen
    // covers more of the world instead of stretching it. A pointer at a quarter of the height
    // gives (0.5 - 1) * 6.4 = -3.2.
    const float fHalfWidth =
        stScreen.x / stScreen.y * KCDefine::B_SCREEN_SIZE.y * 0.5f * KCDefine::B_UNIT_SCALE;
    const float fHalfHeight = KCDefine::B_WORLD_SCREEN_SIZE.y * 0.5f;
    return {(2 * a_stSender.x / stScreen.x - 1) * fHalfWidth,
            (2 * a_stSender.y / stScreen.y - 1) * fHalfHeight, 0};
}

engine::Vec3 ExGetWorldPos(const engine::PointerEvent& a_stSender) {
    return ExGetWorldPos(a_stSender.position);
}

engine::Vec3 ExGetLocalPos(const engine::PointerEvent& a_stSender, const engine::Object* a_oObj) {
    return ExToLocal(ExGetWorldPos(a_stSender), a_oObj);
}

engine::Vec3 ExGetLocalDelta(const engine::PointerEvent& a_stSender, const engine::Object* a_oObj) {
    // Press minus present: pressed at local x = 3 and now at 5 gives -2.
    return ExToLocal(ExGetWorldPos(a_stSender.press_position), a_oObj) - ExGetLocalPos(a_stSender, a_oObj);
}

engine::Vec3 ExToLocal(engine::Vec3 a_stSender, const engine::Object* a_oObj, bool a_bIsCoord) {
    const engine::Transform& oTrans = a_oObj->GetTransform();
    return a_bIsCoord ? oTrans.PointToLocal(a_stSender) : oTrans.DirectionToLocal(a_stSender);
}

engine::Vec3 ExToWorld(engine::Vec3 a_stSender, const engine::Object* a_oObj, bool a_bIsCoord) {
    const engine::Transform& oTrans = a_oObj->GetTransform();
    return a_bIsCoord ? oTrans.PointToWorld(a_stSender) : oTrans.DirectionToWorld(a_stSender);
}

}  // namespace CAccessExtension
