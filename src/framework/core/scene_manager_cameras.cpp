// A scene's cameras, and where its canvases stand in the drawing order.
#include "foundation/define/screen.h"
#include "foundation/scene/components.h"
#include "foundation/scene/rendering.h"
#include "framework/core/scene_manager.h"
#include "platform/audio/audio_source.h"

namespace {

// Above the scene's UI canvas.
constexpr int ORDER_POPUP_UIS = 127;
// Both numbers are added to the UI canvas's own order. From a base of 0 the popups get 127 and the
// topmost objects 255, which leaves room between the layers.
constexpr int ORDER_TOPMOST_UIS = 255;

// A null camera is skipped, as a scene may lack one. With a_bIsResetPos false the camera keeps its
// position, but its rotation, depth and 2D set-up are still renewed.
void PlaceCamera(engine::Camera* a_oCamera, bool a_bIsResetPos, float a_fDistance, float a_fDepth) {
    if (!a_oCamera) {
        return;
    }
    engine::Transform& oTransform = a_oCamera->GetObject()->GetTransform();
    if (a_bIsResetPos) {
        oTransform.SetWorldPosition({0, 0, -a_fDistance});
    }
    oTransform.SetLocalAngles({0, 0, 0});
    a_oCamera->Edit().depth = a_fDepth;
    CExtension::ExSetup2D(a_oCamera, engine::kWorldHeight);
}

// A camera that is not in use neither clears nor listens, and is hidden.
void AssignCamera(engine::Camera* a_oCamera, engine::Color a_stColor, std::span<const int> a_oLayerList,
                  bool a_bIsInUse) {
    CExtension::ExReset(a_oCamera);
    CExtension::ExSetCullingMask(a_oCamera, a_oLayerList);
    a_oCamera->Edit().background = a_stColor;
    a_oCamera->Edit().clears = a_bIsInUse;
    CExtension::ExSetEnableComponent<engine::AudioListener>(a_oCamera->GetObject(), a_bIsInUse);
    a_oCamera->GetObject()->SetActive(a_bIsInUse);
}

// The order info is a copy, so adding to it leaves the caller's value alone. The override is
// needed for a nested canvas to sort by its own order and not by its parent's.
void LiftCanvas(engine::Canvas* a_oCanvas, STSortingOrderInfo a_stOrderInfo, int a_nOrders) {
    if (a_oCanvas) {
        a_stOrderInfo.m_nOrder += a_nOrders;
        a_oCanvas->SetOverridesSorting(true);
        CExtension::ExSetSortingOrder(a_oCanvas, a_stOrderInfo);
    }
}

}  // namespace

void CSceneManager::SetupCamera() {
    for (engine::Canvas* oCanvas : {SubUIsCanvas(), SubObjsCanvas()}) {
        if (oCanvas) {
            oCanvas->SetMode(engine::Canvas::Mode::kCamera);
            SetupCanvas(oCanvas);
        }
    }
    // Both cameras get the same position and differ in depth, by default 50 for the UI camera and
    // -50 for the main one.
    SetupUIsCamera(SubUIsCamera(), true);
    SetupMainCamera(SubMainCamera(), true);
}

void CSceneManager::SetupUIsCamera(engine::Camera* a_oCamera, bool a_bIsResetPos) {
    PlaceCamera(a_oCamera, a_bIsResetPos, PlaneDistance(), UIsCameraDepth());
}

void CSceneManager::SetupMainCamera(engine::Camera* a_oCamera, bool a_bIsResetPos) {
    PlaceCamera(a_oCamera, a_bIsResetPos, PlaneDistance(), MainCameraDepth());
}

// Everything is seen through the root scene's main camera.
void CSceneManager::SetupCameraRoles() {
    // The UI camera is put out of use even in the root scene, since the main camera draws the UI
    // as well.
    if (SubUIsCamera()) {
        AssignCamera(SubUIsCamera(), ClearColor(), KCDefine::U_LAYER_MASK_UIS_CAMERA, false);
        SubUIsCamera()->Edit().is_overlay = true;
    }
    // The second test guards MainCamera(), which is used without a check below. In a sub scene
    // that is the root scene's camera and not the one just assigned, so the root's camera stays
    // the base while the sub scene's is hidden.
    if (SubMainCamera() && IsExistsMainCamera()) {
        AssignCamera(SubMainCamera(), ClearColor(), KCDefine::U_LAYER_MASK_MAIN_CAMERA, IsRootScene());
        MainCamera()->Edit().is_overlay = false;
    }
}

// The popup and topmost canvases start from the same order info as the UI canvas, so a subclass
// that overrides UIsCanvasSortingOrderInfo() moves the three together and keeps their order.
void CSceneManager::SetupCanvasSorting() {
    LiftCanvas(SubPopupUIsCanvas(), UIsCanvasSortingOrderInfo(), ORDER_POPUP_UIS);
    LiftCanvas(SubTopmostUIsCanvas(), UIsCanvasSortingOrderInfo(), ORDER_TOPMOST_UIS);
    CExtension::ExSetSortingOrder(SubUIsCanvas(), UIsCanvasSortingOrderInfo());
    CExtension::ExSetSortingOrder(SubObjsCanvas(), ObjsCanvasSortingOrderInfo());
}
