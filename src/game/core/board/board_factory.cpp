/*
 * Clones the board's templates and works out how its grid fits the space it has. The four creators
 * differ only in name, template and component type and share one helper, which throws rather than
 * return null. The grid's figures come from the level's cell count alone and are independent of
 * the clones.
 */
#include "game/core/board/board_factory.h"

#include <algorithm>

#include "foundation/callbacks.h"
#include "foundation/define/templates.h"
#include "foundation/scene/objects.h"
#include "game/core/board/board_define.h"
#include "game/core/levels/level_info.h"
#include "platform/base/error.h"

namespace Pipeloom::Factory {
namespace {

template <class T>
T* Create(const char* a_oName, const char* a_oObjPath, engine::Object* a_oParent,
          const std::function<void(T*)>& a_oCallback) {
    T* oComponent = CFactory::CreateCloneObj<T>(a_oName, a_oObjPath, a_oParent);
    if (!oComponent) {
        throw engine::Error(std::string(a_oObjPath) + ": lacks the component that the board needs");
    }
    // Runs before the return, so the caller gets a component that its callback has already set up.
    CFunc::Dispatch(a_oCallback, oComponent);
    return oComponent;
}

}  // namespace

CFocus* CreateFocus(engine::Object* a_oParent, const std::function<void(CFocus*)>& a_oCallback) {
    return Create(KDefine::E_OBJ_N_FOCUS, KDefine::E_OBJ_P_FOCUS, a_oParent, a_oCallback);
}

CBlock* CreateBlock(engine::Object* a_oParent, const std::function<void(CBlock*)>& a_oCallback) {
    return Create(KDefine::E_OBJ_N_BLOCK, KDefine::E_OBJ_P_BLOCK, a_oParent, a_oCallback);
}

CFlow* CreateFlow(engine::Object* a_oParent, const std::function<void(CFlow*)>& a_oCallback) {
    return Create(KDefine::E_OBJ_N_FLOW, KDefine::E_OBJ_P_FLOW, a_oParent, a_oCallback);
}

engine::Line* CreateLine(engine::Object* a_oParent, const std::function<void(engine::Line*)>& a_oCallback) {
    return Create(KDefine::E_OBJ_N_LINE_FX, KCDefine::U_OBJ_P_LINE_FX, a_oParent, a_oCallback);
}

// Needs at least one cell in x and y, since both sizes are divisors below. A level of 7 by 4 cells
// measures 980 by 560; the ratios are about 0.71 and 1.25, and the smaller is taken for both axes,
// so the grid keeps its shape and fits both ways.
STGridInfo MakeGridInfo(const CLevelInfo& a_oLevelInfo) {
    const engine::Vec3 stSize = engine::Vec3(a_oLevelInfo.NumCells()) * KDefine::E_SIZE_CELL;
    const float fScale =
        std::min(KDefine::E_MAX_SIZE_GRID.x / stSize.x, KDefine::E_MAX_SIZE_GRID.y / stSize.y);
    // Half the size before scaling, so pivot and bounds are in the grid's own units, centred on
    // zero. For 7 by 4 the pivot, the upper left corner, is (-490, 280).
    const engine::Vec2 stExtents = engine::Vec2(stSize) / 2.0f;
    return {.m_stGridSize = stSize,
            .m_stGridScale = engine::Vec3(fScale),
            .m_stGridPivotPos = {-stExtents.x, stExtents.y, 0},
            .m_stGridBounds = {-stExtents, stExtents}};
}

}  // namespace Pipeloom::Factory
