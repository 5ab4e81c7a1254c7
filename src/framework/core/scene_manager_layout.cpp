// Placing a scene's named roots on the screen, around the reference area of 720 x 1280.
#include <algorithm>

#include "foundation/define/screen.h"
#include "foundation/device/device.h"
#include "foundation/device/screen_metrics.h"
#include "foundation/scene/widgets.h"
#include "framework/core/scene_manager.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Places a scene's named roots around a fixed reference area, whatever the shape of the screen.
// SetupOffsets measures the canvas and the safe area into m_stLayout, and the other methods read
// their sizes and edges from there, so it has to come first for them to use current values.
// SetupCanvas then places the UI roots and the black bars from tables, and SetupRootObjs the world
// objects. The root offsets at the end are read back from the placed objects, so SetupCanvas must
// have run before SetupRootObjs.
constexpr Vec2 REF_SIZE{KCDefine::B_SCREEN_SIZE.x, KCDefine::B_SCREEN_SIZE.y};
constexpr Vec2 CENTER = KCDefine::B_ANCHOR_MID_CENTER;

// One table row. The anchor is a single point used as both minimum and maximum, so the size delta
// is the rectangle's actual size and does not stretch with the parent. Members left out of a row
// are zero, apart from the anchor, which is the centre.
struct STRectPlace {
    const char* m_oName;
    Vec2 m_stPivot;
    Vec2 m_stSize;
    Vec2 m_stPos;
    Vec2 m_stAnchor = CENTER;
};

// Null when there is no such object.
engine::Object* PlaceRect(engine::Object* a_oTop, const STRectPlace& a_stPlace) {
    engine::Object* oObj = CExtension::ExFindChild(a_oTop, a_stPlace.m_oName);
    if (oObj) {
        engine::Rect& oRect = oObj->EnsureRect();
        oRect.SetAnchors(a_stPlace.m_stAnchor, a_stPlace.m_stAnchor);
        oRect.SetPivot(a_stPlace.m_stPivot);
        oRect.SetSizeDelta(a_stPlace.m_stSize);
        oRect.SetAnchoredPosition(a_stPlace.m_stPos);
        oObj->GetTransform().SetLocalScale(Vec3(1));
        oObj->GetTransform().SetLocalAngles({0, 0, 0});
    }
    return oObj;
}

// Null is accepted, so callers can pass optional roots such as the objects canvas straight in.
void PlaceObj(engine::Object* a_oObj, Vec2 a_stPos = {}, Vec3 a_stScale = Vec3(1)) {
    if (a_oObj) {
        a_oObj->GetTransform().SetLocalScale(a_stScale);
        a_oObj->GetTransform().SetLocalAngles({0, 0, 0});
        a_oObj->GetTransform().SetLocalPosition({a_stPos, 0});
    }
}

// The safe area's edges, from the canvas's centre.
STEdges SafeEdges(const STEdges& a_stOffsets) {
    // The offsets are signed and are simply added to the half size. On a canvas 1560 high with an
    // up offset of -60, the upper edge is 780 - 60 = 720; a down offset of 30 puts the lower edge
    // at 30 - 780 = -750.
    const Vec3 stHalf = CSceneManager::CanvasSize() * 0.5f;
    return {a_stOffsets.m_fUp + stHalf.y, a_stOffsets.m_fDown - stHalf.y, a_stOffsets.m_fLeft - stHalf.x,
            a_stOffsets.m_fRight + stHalf.x};
}

Vec2 PosOf(const engine::Object* a_oObj) {
    if (!a_oObj) {
        return {0, 0};
    }
    // UI roots have a rectangle and report its anchored position, while world objects report their
    // local position, so RootOffsets can serve both kinds.
    return a_oObj->GetRect() ? a_oObj->GetRect()->AnchoredPosition()
                             : Vec2(a_oObj->GetTransform().LocalPosition());
}

STEdges RootOffsets(Vec2 a_stCenter, Vec2 a_stUp, Vec2 a_stDown, Vec2 a_stLeft, Vec2 a_stRight) {
    return {a_stCenter.y + REF_SIZE.y - a_stUp.y, a_stCenter.y - a_stDown.y, a_stCenter.x - a_stLeft.x,
            a_stCenter.x + REF_SIZE.x - a_stRight.x};
}

void SetupScaler(const engine::Object* a_oCanvasObj) {
    auto* oScaler = a_oCanvasObj->GetInChildren<engine::CanvasScaler>();
    if (!oScaler) {
        return;
    }
    // These two canvases are made to scale with the screen. Another canvas keeps its own mode, and
    // takes the reference size only if it already scales.
    if (a_oCanvasObj->Name() == "Canvas" || a_oCanvasObj->Name() == "ObjsCanvas") {
        oScaler->SetScalesWithScreen(true);
    }
    if (oScaler->ScalesWithScreen()) {
        oScaler->SetReferenceSize(REF_SIZE);
    }
}

}  // namespace

void CSceneManager::SetupOffsets() {
    // The size is taken only from a canvas in camera mode; otherwise the values measured before
    // stay in place.
    if (UIsCanvas() && UIsCanvas()->GetMode() == engine::Canvas::Mode::kCamera) {
        m_stLayout.m_stCanvasSize = {UIsCanvas()->GetObject()->EnsureRect().Size(), 0};
        m_stLayout.m_stCanvasScale = UIsCanvas()->GetObject()->GetTransform().LocalScale();
    }
    if (IsExistsMainCamera()) {
        const Vec3 stSize = CanvasSize();
        // Up and right are negative, down and left positive, so that each offset moves its edge
        // inwards. An up share of 0.05 on a height of 1560 gives -78. CanvasSize() must already
        // hold the size stored above.
        m_stLayout.m_stUIsOffsets = {
            -stSize.y * CAccess::UpScreenScale(), stSize.y * CAccess::DownScreenScale(),
            stSize.x * CAccess::LeftScreenScale(), -stSize.x * CAccess::RightScreenScale()};
        m_stLayout.m_stObjOffsets = m_stLayout.m_stUIsOffsets;
    }
}

void CSceneManager::SetupCanvas(engine::Canvas* a_oCanvas) {
    if (!a_oCanvas) {
        return;
    }
    // With the reference area of 720 x 1280 this is (-360, -640), the lower left corner seen from
    // the canvas's centre.
    const Vec2 stCorner = -REF_SIZE / 2.0f;
    const STEdges stEdges = SafeEdges(m_stLayout.m_stUIsOffsets);
    // One table serves every canvas, because PlaceRect passes over the names that a canvas does
    // not have. The four side roots have no thickness: they are lines on the safe area's edges, so
    // UpUIs is 720 wide and 0 high, and its children hang from that edge.
    const STRectPlace oPlaces[] = {
        {"UIs", CENTER, REF_SIZE},
        {"TestUIs", CENTER, REF_SIZE},
        {"PivotUIs", {0, 0}, REF_SIZE, stCorner},
        {"AnchorUIs", CENTER, CanvasSize()},
        {"UpUIs", {0, 1}, {REF_SIZE.x, 0}, {stCorner.x, stEdges.m_fUp}},
        {"DownUIs", {0, 0}, {REF_SIZE.x, 0}, {stCorner.x, stEdges.m_fDown}},
        {"LeftUIs", {0, 0}, {0, REF_SIZE.y}, {stEdges.m_fLeft, stCorner.y}},
        {"RightUIs", {1, 0}, {0, REF_SIZE.y}, {stEdges.m_fRight, stCorner.y}},
        {"PopupUIs", CENTER, {0, 0}, stCorner},
        {"TopmostUIs", CENTER, {0, 0}, stCorner},
        {"CanvasObjs", CENTER, REF_SIZE},
        {"CanvasPivotObjs", {0, 0}, REF_SIZE, stCorner},
        {"ScreenPopupUIs", CENTER},
        {"ScreenTopmostUIs", CENTER},
        {"ScreenAbsUIs", CENTER},
    };
    for (const STRectPlace& stPlace : oPlaces) {
        PlaceRect(a_oCanvas->GetObject(), stPlace);
    }
    SetupBlindImgs(PlaceRect(a_oCanvas->GetObject(), {"ScreenBlindUIs", CENTER, CanvasSize()}));

    a_oCanvas->SetCamera(MainCamera());
    // The scene's own two canvases are left out, as SetupCanvasSorting gives them their layer and
    // order. Another canvas in camera mode moves to the default layer and keeps its order.
    if (a_oCanvas != SubUIsCanvas() && a_oCanvas != SubObjsCanvas() &&
        a_oCanvas->GetMode() == engine::Canvas::Mode::kCamera) {
        a_oCanvas->SetSorting({engine::Sorting::kDefaultLayer, a_oCanvas->GetSorting().order});
    }
    SetupScaler(a_oCanvas->GetObject());
}

// Each bar lies just outside an edge of the canvas, and slides in as far as the reference area.
void CSceneManager::SetupBlindImgs(engine::Object* a_oBlindUIs) {
    const Vec2 stSize = CanvasSize();
    // The margin on each side of the reference area, or 0 in a direction whose bars are ignored. A
    // canvas of 960 x 1280 gives (960 - 720) / 2 = 120 across, so the left bar covers x from -480
    // to -360, where the reference area begins.
    const Vec2 stBand = (stSize - REF_SIZE) * 0.5f * Vec2(!IsIgnoreBlindH(), !IsIgnoreBlindV());
    const STRectPlace oPlaces[] = {
        {"UpBlindImg", {0.5f, 0}, stSize, {0, -stBand.y}, {0.5f, 1}},
        {"DownBlindImg", {0.5f, 1}, stSize, {0, stBand.y}, {0.5f, 0}},
        {"LeftBlindImg", {1, 0.5f}, stSize, {stBand.x, 0}, {0, 0.5f}},
        {"RightBlindImg", {0, 0.5f}, stSize, {-stBand.x, std::max(DownUIsOffset(), 0.0f)}, {1, 0.5f}},
    };
    // In the editor the bars are still placed but cannot be seen.
    const engine::Color stColor =
        CAccess::IsEditor() ? KCDefine::U_COLOR_TRANSPARENT : KCDefine::U_COLOR_BLIND_UIS;
    for (const STRectPlace& stPlace : oPlaces) {
        CExtension::ExSetColor(CExtension::ExGetComponent<engine::Image>(PlaceRect(a_oBlindUIs, stPlace)),
                               stColor);
    }
}

void CSceneManager::SetupRootObjs() {
    for (engine::Object* oObj :
         {GetObject(), SubBase(), SubUIsTop(), SubObjs(), SubAnchorObjs(), SubObjsCanvasTop()}) {
        PlaceObj(oObj);
    }
    // Their scale and rotation are SetupCanvas's.
    for (engine::Object* oObj : {SubUIs(), SubPopupUIs(), SubTopmostUIs()}) {
        if (oObj) {
            oObj->GetTransform().SetLocalPosition({0, 0, 0});
        }
    }
    const STEdges stEdges = SafeEdges(m_stLayout.m_stObjOffsets);
    // Takes the canvas's scale where the other roots take 1, so that a length below it matches the
    // same length on the canvas.
    PlaceObj(SubObjsBase(), {0, 0}, CanvasScale());
    PlaceObj(SubUpObjs(), {0, stEdges.m_fUp});
    PlaceObj(SubDownObjs(), {0, stEdges.m_fDown});
    PlaceObj(SubLeftObjs(), {stEdges.m_fLeft, 0});
    PlaceObj(SubRightObjs(), {stEdges.m_fRight, 0});
    PlaceObj(SubPivotObjs(), -REF_SIZE / 2.0f);

    // PosOf gives (0, 0) for a root that is absent, so these sums still work for a scene without
    // it.
    m_stLayout.m_stUIsRootOffsets =
        RootOffsets(PosOf(UIs()), PosOf(UpUIs()), PosOf(DownUIs()), PosOf(LeftUIs()), PosOf(RightUIs()));
    m_stLayout.m_stObjsRootOffsets =
        RootOffsets(PosOf(Objs()), PosOf(UpObjs()), PosOf(DownObjs()), PosOf(LeftObjs()), PosOf(RightObjs()));
}
