// The named objects that every scene has (Prefabs/Global/G_SceneFrame), and the measures by which they are
// placed.
#pragma once

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

// What a scene lacks is null.
struct STSceneRoots {
    static STSceneRoots Find(const engine::Scene* a_oScene);

    engine::Handle<engine::Object> m_oUIsTop;
    engine::Handle<engine::Object> m_oUIsBase;
    engine::Handle<engine::Object> m_oUIs;
    engine::Handle<engine::Object> m_oPivotUIs;
    engine::Handle<engine::Object> m_oAnchorUIs;
    engine::Handle<engine::Object> m_oUpUIs;
    engine::Handle<engine::Object> m_oDownUIs;
    engine::Handle<engine::Object> m_oLeftUIs;
    engine::Handle<engine::Object> m_oRightUIs;
    engine::Handle<engine::Object> m_oPopupUIs;
    engine::Handle<engine::Object> m_oTopmostUIs;
    engine::Handle<engine::Object> m_oBase;
    engine::Handle<engine::Object> m_oObjsBase;
    engine::Handle<engine::Object> m_oObjs;
    engine::Handle<engine::Object> m_oPivotObjs;
    engine::Handle<engine::Object> m_oAnchorObjs;
    engine::Handle<engine::Object> m_oUpObjs;
    engine::Handle<engine::Object> m_oDownObjs;
    engine::Handle<engine::Object> m_oLeftObjs;
    engine::Handle<engine::Object> m_oRightObjs;
    engine::Handle<engine::Object> m_oObjsCanvasTop;
    engine::Handle<engine::Object> m_oObjsCanvasBase;
    engine::Handle<engine::Object> m_oCanvasObjs;
    engine::Handle<engine::Object> m_oCanvasPivotObjs;
    engine::Handle<engine::Camera> m_oUIsCamera;
    engine::Handle<engine::Camera> m_oMainCamera;
    engine::Handle<engine::Canvas> m_oUIsCanvas;
    engine::Handle<engine::Canvas> m_oPopupUIsCanvas;
    engine::Handle<engine::Canvas> m_oTopmostUIsCanvas;
    engine::Handle<engine::Canvas> m_oObjsCanvas;
    engine::Handle<engine::EventSystem> m_oEventSystem;
    engine::Handle<engine::InputModule> m_oBaseInputModule;
};

struct STEdges {
    float m_fUp = 0;
    float m_fDown = 0;
    float m_fLeft = 0;
    float m_fRight = 0;
};

// In canvas units. All is 0 until the splash has measured the canvas.
struct STScreenLayout {
    engine::Vec3 m_stCanvasSize;
    engine::Vec3 m_stCanvasScale;
    // From the canvas's edges to the safe area's.
    STEdges m_stSafeOffsets;
    // From the centre roots to the edge roots.
    STEdges m_stUIsRootOffsets;
    STEdges m_stObjsRootOffsets;
};

// The part of CSceneManager that hands these out: the root scene's statically, its own scene's as Sub....
class CSceneRoots {
public:
    static engine::Object* UIsTop() { return m_stRoots.m_oUIsTop; }
    static engine::Object* UIsBase() { return m_stRoots.m_oUIsBase; }
    static engine::Object* UIs() { return m_stRoots.m_oUIs; }
    static engine::Object* PivotUIs() { return m_stRoots.m_oPivotUIs; }
    static engine::Object* AnchorUIs() { return m_stRoots.m_oAnchorUIs; }
    static engine::Object* UpUIs() { return m_stRoots.m_oUpUIs; }
    static engine::Object* DownUIs() { return m_stRoots.m_oDownUIs; }
    static engine::Object* LeftUIs() { return m_stRoots.m_oLeftUIs; }
    static engine::Object* RightUIs() { return m_stRoots.m_oRightUIs; }
    static engine::Object* PopupUIs() { return m_stRoots.m_oPopupUIs; }
    static engine::Object* TopmostUIs() { return m_stRoots.m_oTopmostUIs; }
    static engine::Object* Base() { return m_stRoots.m_oBase; }
    static engine::Object* ObjsBase() { return m_stRoots.m_oObjsBase; }
    static engine::Object* Objs() { return m_stRoots.m_oObjs; }
    static engine::Object* PivotObjs() { return m_stRoots.m_oPivotObjs; }
    static engine::Object* AnchorObjs() { return m_stRoots.m_oAnchorObjs; }
    static engine::Object* UpObjs() { return m_stRoots.m_oUpObjs; }
    static engine::Object* DownObjs() { return m_stRoots.m_oDownObjs; }
    static engine::Object* LeftObjs() { return m_stRoots.m_oLeftObjs; }
    static engine::Object* RightObjs() { return m_stRoots.m_oRightObjs; }
    static engine::Object* ObjsCanvasTop() { return m_stRoots.m_oObjsCanvasTop; }
    static engine::Object* ObjsCanvasBase() { return m_stRoots.m_oObjsCanvasBase; }
    static engine::Object* CanvasObjs() { return m_stRoots.m_oCanvasObjs; }
    static engine::Object* CanvasPivotObjs() { return m_stRoots.m_oCanvasPivotObjs; }
    static engine::Camera* UIsCamera() { return m_stRoots.m_oUIsCamera; }
    static engine::Camera* MainCamera() { return m_stRoots.m_oMainCamera; }
    static engine::Canvas* UIsCanvas() { return m_stRoots.m_oUIsCanvas; }
    static engine::Canvas* PopupUIsCanvas() { return m_stRoots.m_oPopupUIsCanvas; }
    static engine::Canvas* TopmostUIsCanvas() { return m_stRoots.m_oTopmostUIsCanvas; }
    static engine::Canvas* ObjsCanvas() { return m_stRoots.m_oObjsCanvas; }
    static engine::EventSystem* EventSystem() { return m_stRoots.m_oEventSystem; }
    static engine::InputModule* BaseInputModule() { return m_stRoots.m_oBaseInputModule; }

    engine::Object* SubUIsTop() const { return m_stSubRoots.m_oUIsTop; }
    engine::Object* SubUIsBase() const { return m_stSubRoots.m_oUIsBase; }
    engine::Object* SubUIs() const { return m_stSubRoots.m_oUIs; }
    engine::Object* SubPivotUIs() const { return m_stSubRoots.m_oPivotUIs; }
    engine::Object* SubAnchorUIs() const { return m_stSubRoots.m_oAnchorUIs; }
    engine::Object* SubUpUIs() const { return m_stSubRoots.m_oUpUIs; }
    engine::Object* SubDownUIs() const { return m_stSubRoots.m_oDownUIs; }
    engine::Object* SubLeftUIs() const { return m_stSubRoots.m_oLeftUIs; }
    engine::Object* SubRightUIs() const { return m_stSubRoots.m_oRightUIs; }
    engine::Object* SubPopupUIs() const { return m_stSubRoots.m_oPopupUIs; }
    engine::Object* SubTopmostUIs() const { return m_stSubRoots.m_oTopmostUIs; }
    engine::Object* SubBase() const { return m_stSubRoots.m_oBase; }
    engine::Object* SubObjsBase() const { return m_stSubRoots.m_oObjsBase; }
    engine::Object* SubObjs() const { return m_stSubRoots.m_oObjs; }
    engine::Object* SubPivotObjs() const { return m_stSubRoots.m_oPivotObjs; }
    engine::Object* SubAnchorObjs() const { return m_stSubRoots.m_oAnchorObjs; }
    engine::Object* SubUpObjs() const { return m_stSubRoots.m_oUpObjs; }
    engine::Object* SubDownObjs() const { return m_stSubRoots.m_oDownObjs; }
    engine::Object* SubLeftObjs() const { return m_stSubRoots.m_oLeftObjs; }
    engine::Object* SubRightObjs() const { return m_stSubRoots.m_oRightObjs; }
    engine::Object* SubObjsCanvasTop() const { return m_stSubRoots.m_oObjsCanvasTop; }
    engine::Object* SubObjsCanvasBase() const { return m_stSubRoots.m_oObjsCanvasBase; }
    engine::Object* SubCanvasObjs() const { return m_stSubRoots.m_oCanvasObjs; }
    engine::Object* SubCanvasPivotObjs() const { return m_stSubRoots.m_oCanvasPivotObjs; }
    engine::Camera* SubUIsCamera() const { return m_stSubRoots.m_oUIsCamera; }
    engine::Camera* SubMainCamera() const { return m_stSubRoots.m_oMainCamera; }
    engine::Canvas* SubUIsCanvas() const { return m_stSubRoots.m_oUIsCanvas; }
    engine::Canvas* SubPopupUIsCanvas() const { return m_stSubRoots.m_oPopupUIsCanvas; }
    engine::Canvas* SubTopmostUIsCanvas() const { return m_stSubRoots.m_oTopmostUIsCanvas; }
    engine::Canvas* SubObjsCanvas() const { return m_stSubRoots.m_oObjsCanvas; }
    engine::Object* SubTestUIs() const { return m_oSubTestUIs; }

    // The overlays, which the boot chain makes and which outlive every scene.
    static engine::Object* ScreenBlindUIs() { return m_oScreenBlindUIs; }
    static void SetScreenBlindUIs(engine::Object* a_oObj) { m_oScreenBlindUIs = a_oObj; }
    static engine::Object* ScreenPopupUIs() { return m_oScreenPopupUIs; }
    static void SetScreenPopupUIs(engine::Object* a_oObj) { m_oScreenPopupUIs = a_oObj; }
    static engine::Object* ScreenTopmostUIs() { return m_oScreenTopmostUIs; }
    static void SetScreenTopmostUIs(engine::Object* a_oObj) { m_oScreenTopmostUIs = a_oObj; }
    static engine::Object* ScreenAbsUIs() { return m_oScreenAbsUIs; }
    static void SetScreenAbsUIs(engine::Object* a_oObj) { m_oScreenAbsUIs = a_oObj; }

    static engine::Vec3 CanvasSize() { return m_stLayout.m_stCanvasSize; }
    static engine::Vec3 CanvasScale() { return m_stLayout.m_stCanvasScale; }
    static float UpUIsOffset() { return m_stLayout.m_stSafeOffsets.m_fUp; }
    static float DownUIsOffset() { return m_stLayout.m_stSafeOffsets.m_fDown; }
    static float LeftUIsOffset() { return m_stLayout.m_stSafeOffsets.m_fLeft; }
    static float RightUIsOffset() { return m_stLayout.m_stSafeOffsets.m_fRight; }
    static float UpObjOffset() { return m_stLayout.m_stSafeOffsets.m_fUp; }
    static float DownObjOffset() { return m_stLayout.m_stSafeOffsets.m_fDown; }
    static float LeftObjOffset() { return m_stLayout.m_stSafeOffsets.m_fLeft; }
    static float RightObjOffset() { return m_stLayout.m_stSafeOffsets.m_fRight; }
    static float UpUIsRootOffset() { return m_stLayout.m_stUIsRootOffsets.m_fUp; }
    static float DownUIsRootOffset() { return m_stLayout.m_stUIsRootOffsets.m_fDown; }
    static float LeftUIsRootOffset() { return m_stLayout.m_stUIsRootOffsets.m_fLeft; }
    static float RightUIsRootOffset() { return m_stLayout.m_stUIsRootOffsets.m_fRight; }
    static float UpObjsRootOffset() { return m_stLayout.m_stObjsRootOffsets.m_fUp; }
    static float DownObjsRootOffset() { return m_stLayout.m_stObjsRootOffsets.m_fDown; }
    static float LeftObjsRootOffset() { return m_stLayout.m_stObjsRootOffsets.m_fLeft; }
    static float RightObjsRootOffset() { return m_stLayout.m_stObjsRootOffsets.m_fRight; }

protected:
    static inline STSceneRoots m_stRoots;
    static inline STScreenLayout m_stLayout;
    STSceneRoots m_stSubRoots;
    engine::Handle<engine::Object> m_oSubTestUIs;

private:
    static inline engine::Handle<engine::Object> m_oScreenBlindUIs;
    static inline engine::Handle<engine::Object> m_oScreenPopupUIs;
    static inline engine::Handle<engine::Object> m_oScreenTopmostUIs;
    static inline engine::Handle<engine::Object> m_oScreenAbsUIs;
};
