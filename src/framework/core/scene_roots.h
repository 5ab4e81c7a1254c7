// The named objects that every scene has (Prefabs/Global/G_SceneFrame), and the measures by which they are
// placed.
#pragma once

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

// What a scene lacks is null.
struct STSceneRoots {
    // Looks every field up afresh and returns the set by value. The result is a snapshot: an
    // object that is made or renamed afterwards shows only in the result of another call. It does
    // not touch CSceneRoots, so the caller decides where the set is stored.
    static STSceneRoots Find(const engine::Scene* a_oScene);

    // The object "UIsRoot". The event system and the input module at the end of the struct are
    // looked up under this same name.
    engine::Handle<engine::Object> m_oUIsTop;
    // The object "Canvas". Its name in the scene differs from the field's, so a search of the
    // scene for "UIsBase" finds nothing.
    engine::Handle<engine::Object> m_oUIsBase;
    engine::Handle<engine::Object> m_oUIs;
    engine::Handle<engine::Object> m_oPivotUIs;
    engine::Handle<engine::Object> m_oAnchorUIs;
    engine::Handle<engine::Object> m_oUpUIs;
    engine::Handle<engine::Object> m_oDownUIs;
    engine::Handle<engine::Object> m_oLeftUIs;
    engine::Handle<engine::Object> m_oRightUIs;
    // This object and TopmostUIs each have a second field below for the canvas found under the
    // same name.
    engine::Handle<engine::Object> m_oPopupUIs;
    engine::Handle<engine::Object> m_oTopmostUIs;
    // The object "Base", distinct from m_oUIsBase ("Canvas") and m_oObjsBase ("ObjsRoot").
    engine::Handle<engine::Object> m_oBase;
    engine::Handle<engine::Object> m_oObjsBase;
    engine::Handle<engine::Object> m_oObjs;
    engine::Handle<engine::Object> m_oPivotObjs;
    engine::Handle<engine::Object> m_oAnchorObjs;
    engine::Handle<engine::Object> m_oUpObjs;
    engine::Handle<engine::Object> m_oDownObjs;
    engine::Handle<engine::Object> m_oLeftObjs;
    engine::Handle<engine::Object> m_oRightObjs;
    // The object "ObjsCanvasRoot", while the next field is the object "ObjsCanvas".
    engine::Handle<engine::Object> m_oObjsCanvasTop;
    engine::Handle<engine::Object> m_oObjsCanvasBase;
    engine::Handle<engine::Object> m_oCanvasObjs;
    engine::Handle<engine::Object> m_oCanvasPivotObjs;
    // The cameras' names in the scene have a space, "UIs Camera" and "Main Camera", unlike the
    // names of the other objects.
    engine::Handle<engine::Camera> m_oUIsCamera;
    engine::Handle<engine::Camera> m_oMainCamera;
    // The canvases are kept as components beside their objects, so that users need not search an
    // object for its canvas on each use.
    engine::Handle<engine::Canvas> m_oUIsCanvas;
    engine::Handle<engine::Canvas> m_oPopupUIsCanvas;
    engine::Handle<engine::Canvas> m_oTopmostUIsCanvas;
    engine::Handle<engine::Canvas> m_oObjsCanvas;
    // This and the input module are separate lookups under "UIsRoot", so one can be null while the
    // other is present.
    engine::Handle<engine::EventSystem> m_oEventSystem;
    engine::Handle<engine::InputModule> m_oBaseInputModule;
};

// One number for each side. The sides are independent, so uneven margins such as 40 above and 0
// below can be held. The initialisers make a fresh value all zero.
struct STEdges {
    float m_fUp = 0;
    float m_fDown = 0;
    float m_fLeft = 0;
    float m_fRight = 0;
};

// In canvas units. All is 0 until the splash has measured the canvas.
struct STScreenLayout {
    // Size and scale are stored as they are given; neither is worked out from the other here.
    engine::Vec3 m_stCanvasSize;
    engine::Vec3 m_stCanvasScale;
    // From the canvas's edges to the safe area's, for the UI and for the world.
    STEdges m_stUIsOffsets;
    // Kept apart from the UI's set, so a change to one set of offsets does not carry over to the
    // other.
    STEdges m_stObjOffsets;
    // From the centre roots to the edge roots.
    STEdges m_stUIsRootOffsets;
    // Easily taken for m_stObjOffsets: UpObjOffset reads that set, while UpObjsRootOffset reads
    // this one.
    STEdges m_stObjsRootOffsets;
};

// The part of CSceneManager that hands these out: the root scene's statically, its own scene's as Sub....
class CSceneRoots {
public:
    // The static accessors from here to BaseInputModule all work on the one m_stRoots, so they
    // need no instance and give the same answer to every caller. Test the pointer before use,
    // since it is null where the root scene has no such object.
    static engine::Object* UIsTop() { return m_stRoots.m_oUIsTop; }
    // Replaces this one field for all readers at once. Nothing is looked up again: the event
    // system and the input module, which Find takes by the same object name, stay as they were
    // until they are set too.
    static void SetUIsTop(engine::Object* a_oObj) { m_stRoots.m_oUIsTop = a_oObj; }
    static engine::Object* UIsBase() { return m_stRoots.m_oUIsBase; }
    // Does not change UIsCanvas, though Find fills both by the name "Canvas". Whoever swaps the
    // object must also set the canvas if the two are to match.
    static void SetUIsBase(engine::Object* a_oObj) { m_stRoots.m_oUIsBase = a_oObj; }
    static engine::Object* UIs() { return m_stRoots.m_oUIs; }
    static void SetUIs(engine::Object* a_oObj) { m_stRoots.m_oUIs = a_oObj; }
    static engine::Object* PivotUIs() { return m_stRoots.m_oPivotUIs; }
    static void SetPivotUIs(engine::Object* a_oObj) { m_stRoots.m_oPivotUIs = a_oObj; }
    static engine::Object* AnchorUIs() { return m_stRoots.m_oAnchorUIs; }
    static void SetAnchorUIs(engine::Object* a_oObj) { m_stRoots.m_oAnchorUIs = a_oObj; }
    static engine::Object* UpUIs() { return m_stRoots.m_oUpUIs; }
    static void SetUpUIs(engine::Object* a_oObj) { m_stRoots.m_oUpUIs = a_oObj; }
    static engine::Object* DownUIs() { return m_stRoots.m_oDownUIs; }
    static void SetDownUIs(engine::Object* a_oObj) { m_stRoots.m_oDownUIs = a_oObj; }
    static engine::Object* LeftUIs() { return m_stRoots.m_oLeftUIs; }
    static void SetLeftUIs(engine::Object* a_oObj) { m_stRoots.m_oLeftUIs = a_oObj; }
    static engine::Object* RightUIs() { return m_stRoots.m_oRightUIs; }
    static void SetRightUIs(engine::Object* a_oObj) { m_stRoots.m_oRightUIs = a_oObj; }
    static engine::Object* PopupUIs() { return m_stRoots.m_oPopupUIs; }
    // The canvas is stored separately, so a new popup root needs SetPopupUIsCanvas as well; the
    // same holds for the topmost pair.
    static void SetPopupUIs(engine::Object* a_oObj) { m_stRoots.m_oPopupUIs = a_oObj; }
    static engine::Object* TopmostUIs() { return m_stRoots.m_oTopmostUIs; }
    static void SetTopmostUIs(engine::Object* a_oObj) { m_stRoots.m_oTopmostUIs = a_oObj; }
    // Neither UIsBase nor ObjsBase, which are fields of their own.
    static engine::Object* Base() { return m_stRoots.m_oBase; }
    static void SetBase(engine::Object* a_oObj) { m_stRoots.m_oBase = a_oObj; }
    static engine::Object* ObjsBase() { return m_stRoots.m_oObjsBase; }
    static void SetObjsBase(engine::Object* a_oObj) { m_stRoots.m_oObjsBase = a_oObj; }
    static engine::Object* Objs() { return m_stRoots.m_oObjs; }
    static void SetObjs(engine::Object* a_oObj) { m_stRoots.m_oObjs = a_oObj; }
    static engine::Object* PivotObjs() { return m_stRoots.m_oPivotObjs; }
    static void SetPivotObjs(engine::Object* a_oObj) { m_stRoots.m_oPivotObjs = a_oObj; }
    static engine::Object* AnchorObjs() { return m_stRoots.m_oAnchorObjs; }
    static void SetAnchorObjs(engine::Object* a_oObj) { m_stRoots.m_oAnchorObjs = a_oObj; }
    static engine::Object* UpObjs() { return m_stRoots.m_oUpObjs; }
    static void SetUpObjs(engine::Object* a_oObj) { m_stRoots.m_oUpObjs = a_oObj; }
    static engine::Object* DownObjs() { return m_stRoots.m_oDownObjs; }
    static void SetDownObjs(engine::Object* a_oObj) { m_stRoots.m_oDownObjs = a_oObj; }
    static engine::Object* LeftObjs() { return m_stRoots.m_oLeftObjs; }
    static void SetLeftObjs(engine::Object* a_oObj) { m_stRoots.m_oLeftObjs = a_oObj; }
    static engine::Object* RightObjs() { return m_stRoots.m_oRightObjs; }
    static void SetRightObjs(engine::Object* a_oObj) { m_stRoots.m_oRightObjs = a_oObj; }
    // The object "ObjsCanvasRoot"; the object that shares its name with the canvas component is
    // ObjsCanvasBase.
    static engine::Object* ObjsCanvasTop() { return m_stRoots.m_oObjsCanvasTop; }
    static void SetObjsCanvasTop(engine::Object* a_oObj) { m_stRoots.m_oObjsCanvasTop = a_oObj; }
    static engine::Object* ObjsCanvasBase() { return m_stRoots.m_oObjsCanvasBase; }
    static void SetObjsCanvasBase(engine::Object* a_oObj) { m_stRoots.m_oObjsCanvasBase = a_oObj; }
    // An object, whereas ObjsCanvas, with the words the other way round, returns a canvas
    // component.
    static engine::Object* CanvasObjs() { return m_stRoots.m_oCanvasObjs; }
    static void SetCanvasObjs(engine::Object* a_oObj) { m_stRoots.m_oCanvasObjs = a_oObj; }
    static engine::Object* CanvasPivotObjs() { return m_stRoots.m_oCanvasPivotObjs; }
    static void SetCanvasPivotObjs(engine::Object* a_oObj) { m_stRoots.m_oCanvasPivotObjs = a_oObj; }
    static engine::Camera* UIsCamera() { return m_stRoots.m_oUIsCamera; }
    static void SetUIsCamera(engine::Camera* a_oCamera) { m_stRoots.m_oUIsCamera = a_oCamera; }
    // Returns the stored handle and does not ask the engine which camera is in use, so a camera
    // that is swapped at run time must be stored through the setter.
    static engine::Camera* MainCamera() { return m_stRoots.m_oMainCamera; }
    static void SetMainCamera(engine::Camera* a_oCamera) { m_stRoots.m_oMainCamera = a_oCamera; }
    static engine::Canvas* UIsCanvas() { return m_stRoots.m_oUIsCanvas; }
    static void SetUIsCanvas(engine::Canvas* a_oCanvas) { m_stRoots.m_oUIsCanvas = a_oCanvas; }
    static engine::Canvas* PopupUIsCanvas() { return m_stRoots.m_oPopupUIsCanvas; }
    static void SetPopupUIsCanvas(engine::Canvas* a_oCanvas) { m_stRoots.m_oPopupUIsCanvas = a_oCanvas; }
    static engine::Canvas* TopmostUIsCanvas() { return m_stRoots.m_oTopmostUIsCanvas; }
    static void SetTopmostUIsCanvas(engine::Canvas* a_oCanvas) { m_stRoots.m_oTopmostUIsCanvas = a_oCanvas; }
    // The component that Find takes by the name "ObjsCanvas"; ObjsCanvasBase gives the object of
    // that name.
    static engine::Canvas* ObjsCanvas() { return m_stRoots.m_oObjsCanvas; }
    static void SetObjsCanvas(engine::Canvas* a_oCanvas) { m_stRoots.m_oObjsCanvas = a_oCanvas; }
    // The method has the name of its return type, so inside this class and those derived from it
    // the type must be written with engine:: in front.
    static engine::EventSystem* EventSystem() { return m_stRoots.m_oEventSystem; }
    static void SetEventSystem(engine::EventSystem* a_oSystem) { m_stRoots.m_oEventSystem = a_oSystem; }
    static engine::InputModule* BaseInputModule() { return m_stRoots.m_oBaseInputModule; }
    // Goes together with SetEventSystem when the input object is replaced, because each setter
    // changes only its own handle.
    static void SetBaseInputModule(engine::InputModule* a_oModule) {
        m_stRoots.m_oBaseInputModule = a_oModule;
    }

    // The Sub accessors read the set of this instance, so they need the manager of the scene in
    // question. If the title scene is the root and an overlay scene is loaded beside it, the
    // overlay's SubUIs gives the overlay's own object, while UIs gives the title's.
    engine::Object* SubUIsTop() const { return m_stSubRoots.m_oUIsTop; }
    // Writes to this instance alone. The static set keeps its value even if both referred to the
    // same object before, so a change to the root scene's object has to be made in both places.
    void SetSubUIsTop(engine::Object* a_oObj) { m_stSubRoots.m_oUIsTop = a_oObj; }
    engine::Object* SubUIsBase() const { return m_stSubRoots.m_oUIsBase; }
    void SetSubUIsBase(engine::Object* a_oObj) { m_stSubRoots.m_oUIsBase = a_oObj; }
    // Being const protects the handle and not the object: a const manager still hands out a
    // pointer through which the object can be changed.
    engine::Object* SubUIs() const { return m_stSubRoots.m_oUIs; }
    void SetSubUIs(engine::Object* a_oObj) { m_stSubRoots.m_oUIs = a_oObj; }
    engine::Object* SubPivotUIs() const { return m_stSubRoots.m_oPivotUIs; }
    void SetSubPivotUIs(engine::Object* a_oObj) { m_stSubRoots.m_oPivotUIs = a_oObj; }
    engine::Object* SubAnchorUIs() const { return m_stSubRoots.m_oAnchorUIs; }
    void SetSubAnchorUIs(engine::Object* a_oObj) { m_stSubRoots.m_oAnchorUIs = a_oObj; }
    engine::Object* SubUpUIs() const { return m_stSubRoots.m_oUpUIs; }
    void SetSubUpUIs(engine::Object* a_oObj) { m_stSubRoots.m_oUpUIs = a_oObj; }
    engine::Object* SubDownUIs() const { return m_stSubRoots.m_oDownUIs; }
    void SetSubDownUIs(engine::Object* a_oObj) { m_stSubRoots.m_oDownUIs = a_oObj; }
    engine::Object* SubLeftUIs() const { return m_stSubRoots.m_oLeftUIs; }
    void SetSubLeftUIs(engine::Object* a_oObj) { m_stSubRoots.m_oLeftUIs = a_oObj; }
    engine::Object* SubRightUIs() const { return m_stSubRoots.m_oRightUIs; }
    void SetSubRightUIs(engine::Object* a_oObj) { m_stSubRoots.m_oRightUIs = a_oObj; }
    engine::Object* SubPopupUIs() const { return m_stSubRoots.m_oPopupUIs; }
    // As with the static set, the matching canvas is a separate field and has to be set by its own
    // call.
    void SetSubPopupUIs(engine::Object* a_oObj) { m_stSubRoots.m_oPopupUIs = a_oObj; }
    engine::Object* SubTopmostUIs() const { return m_stSubRoots.m_oTopmostUIs; }
    void SetSubTopmostUIs(engine::Object* a_oObj) { m_stSubRoots.m_oTopmostUIs = a_oObj; }
    engine::Object* SubBase() const { return m_stSubRoots.m_oBase; }
    void SetSubBase(engine::Object* a_oObj) { m_stSubRoots.m_oBase = a_oObj; }
    engine::Object* SubObjsBase() const { return m_stSubRoots.m_oObjsBase; }
    void SetSubObjsBase(engine::Object* a_oObj) { m_stSubRoots.m_oObjsBase = a_oObj; }
    engine::Object* SubObjs() const { return m_stSubRoots.m_oObjs; }
    void SetSubObjs(engine::Object* a_oObj) { m_stSubRoots.m_oObjs = a_oObj; }
    engine::Object* SubPivotObjs() const { return m_stSubRoots.m_oPivotObjs; }
    void SetSubPivotObjs(engine::Object* a_oObj) { m_stSubRoots.m_oPivotObjs = a_oObj; }
    engine::Object* SubAnchorObjs() const { return m_stSubRoots.m_oAnchorObjs; }
    void SetSubAnchorObjs(engine::Object* a_oObj) { m_stSubRoots.m_oAnchorObjs = a_oObj; }
    engine::Object* SubUpObjs() const { return m_stSubRoots.m_oUpObjs; }
    void SetSubUpObjs(engine::Object* a_oObj) { m_stSubRoots.m_oUpObjs = a_oObj; }
    engine::Object* SubDownObjs() const { return m_stSubRoots.m_oDownObjs; }
    void SetSubDownObjs(engine::Object* a_oObj) { m_stSubRoots.m_oDownObjs = a_oObj; }
    engine::Object* SubLeftObjs() const { return m_stSubRoots.m_oLeftObjs; }
    void SetSubLeftObjs(engine::Object* a_oObj) { m_stSubRoots.m_oLeftObjs = a_oObj; }
    engine::Object* SubRightObjs() const { return m_stSubRoots.m_oRightObjs; }
    void SetSubRightObjs(engine::Object* a_oObj) { m_stSubRoots.m_oRightObjs = a_oObj; }
    engine::Object* SubObjsCanvasTop() const { return m_stSubRoots.m_oObjsCanvasTop; }
    void SetSubObjsCanvasTop(engine::Object* a_oObj) { m_stSubRoots.m_oObjsCanvasTop = a_oObj; }
    engine::Object* SubObjsCanvasBase() const { return m_stSubRoots.m_oObjsCanvasBase; }
    void SetSubObjsCanvasBase(engine::Object* a_oObj) { m_stSubRoots.m_oObjsCanvasBase = a_oObj; }
    engine::Object* SubCanvasObjs() const { return m_stSubRoots.m_oCanvasObjs; }
    void SetSubCanvasObjs(engine::Object* a_oObj) { m_stSubRoots.m_oCanvasObjs = a_oObj; }
    engine::Object* SubCanvasPivotObjs() const { return m_stSubRoots.m_oCanvasPivotObjs; }
    void SetSubCanvasPivotObjs(engine::Object* a_oObj) { m_stSubRoots.m_oCanvasPivotObjs = a_oObj; }
    // Cameras are held for each scene too, so two loaded scenes can each have a UI camera of their
    // own.
    engine::Camera* SubUIsCamera() const { return m_stSubRoots.m_oUIsCamera; }
    void SetSubUIsCamera(engine::Camera* a_oCamera) { m_stSubRoots.m_oUIsCamera = a_oCamera; }
    engine::Camera* SubMainCamera() const { return m_stSubRoots.m_oMainCamera; }
    void SetSubMainCamera(engine::Camera* a_oCamera) { m_stSubRoots.m_oMainCamera = a_oCamera; }
    engine::Canvas* SubUIsCanvas() const { return m_stSubRoots.m_oUIsCanvas; }
    void SetSubUIsCanvas(engine::Canvas* a_oCanvas) { m_stSubRoots.m_oUIsCanvas = a_oCanvas; }
    engine::Canvas* SubPopupUIsCanvas() const { return m_stSubRoots.m_oPopupUIsCanvas; }
    void SetSubPopupUIsCanvas(engine::Canvas* a_oCanvas) { m_stSubRoots.m_oPopupUIsCanvas = a_oCanvas; }
    engine::Canvas* SubTopmostUIsCanvas() const { return m_stSubRoots.m_oTopmostUIsCanvas; }
    void SetSubTopmostUIsCanvas(engine::Canvas* a_oCanvas) { m_stSubRoots.m_oTopmostUIsCanvas = a_oCanvas; }
    engine::Canvas* SubObjsCanvas() const { return m_stSubRoots.m_oObjsCanvas; }
    void SetSubObjsCanvas(engine::Canvas* a_oCanvas) { m_stSubRoots.m_oObjsCanvas = a_oCanvas; }
    // Not a part of STSceneRoots, so Find does not fill it and assigning a whole set to
    // m_stSubRoots leaves it alone. It has to be set by itself, and it has no static counterpart.
    engine::Object* SubTestUIs() const { return m_oSubTestUIs; }
    void SetSubTestUIs(engine::Object* a_oObj) { m_oSubTestUIs = a_oObj; }

    // The overlays, which the boot chain makes and which outlive every scene.
    static engine::Object* ScreenBlindUIs() { return m_oScreenBlindUIs; }
    // The four overlay handles lie outside STSceneRoots. Assigning a new root scene's set to
    // m_stRoots therefore does not lose them, which they need because they live longer than the
    // scenes.
    static void SetScreenBlindUIs(engine::Object* a_oObj) { m_oScreenBlindUIs = a_oObj; }
    static engine::Object* ScreenPopupUIs() { return m_oScreenPopupUIs; }
    static void SetScreenPopupUIs(engine::Object* a_oObj) { m_oScreenPopupUIs = a_oObj; }
    static engine::Object* ScreenTopmostUIs() { return m_oScreenTopmostUIs; }
    static void SetScreenTopmostUIs(engine::Object* a_oObj) { m_oScreenTopmostUIs = a_oObj; }
    static engine::Object* ScreenAbsUIs() { return m_oScreenAbsUIs; }
    static void SetScreenAbsUIs(engine::Object* a_oObj) { m_oScreenAbsUIs = a_oObj; }

    // Returned by value, so changing a component of the result changes nothing here; to alter the
    // size, pass a whole vector to the setter.
    static engine::Vec3 CanvasSize() { return m_stLayout.m_stCanvasSize; }
    // Only stores the size. The scale and the offsets are not worked out again and no object is
    // moved, so code that measures the canvas anew must set all the values that depend on it.
    static void SetCanvasSize(engine::Vec3 a_stVal) { m_stLayout.m_stCanvasSize = a_stVal; }
    // Reads 0 before the canvas has been measured, so code that divides by it must run after that.
    static engine::Vec3 CanvasScale() { return m_stLayout.m_stCanvasScale; }
    static void SetCanvasScale(engine::Vec3 a_stVal) { m_stLayout.m_stCanvasScale = a_stVal; }
    // The offsets are static like the canvas size: there is one layout for all scenes, and no Sub
    // form of it.
    static float UpUIsOffset() { return m_stLayout.m_stUIsOffsets.m_fUp; }
    // Each setter changes one side of one set. After SetUpUIsOffset(40), DownUIsOffset and
    // UpUIsRootOffset still return what they did before.
    static void SetUpUIsOffset(float a_fOffset) { m_stLayout.m_stUIsOffsets.m_fUp = a_fOffset; }
    static float DownUIsOffset() { return m_stLayout.m_stUIsOffsets.m_fDown; }
    static void SetDownUIsOffset(float a_fOffset) { m_stLayout.m_stUIsOffsets.m_fDown = a_fOffset; }
    static float LeftUIsOffset() { return m_stLayout.m_stUIsOffsets.m_fLeft; }
    static void SetLeftUIsOffset(float a_fOffset) { m_stLayout.m_stUIsOffsets.m_fLeft = a_fOffset; }
    static float RightUIsOffset() { return m_stLayout.m_stUIsOffsets.m_fRight; }
    static void SetRightUIsOffset(float a_fOffset) { m_stLayout.m_stUIsOffsets.m_fRight = a_fOffset; }
    // The world's counterpart of UpUIsOffset, stored separately, so both have to be set when the
    // safe area is measured.
    static float UpObjOffset() { return m_stLayout.m_stObjOffsets.m_fUp; }
    static void SetUpObjOffset(float a_fOffset) { m_stLayout.m_stObjOffsets.m_fUp = a_fOffset; }
    static float DownObjOffset() { return m_stLayout.m_stObjOffsets.m_fDown; }
    static void SetDownObjOffset(float a_fOffset) { m_stLayout.m_stObjOffsets.m_fDown = a_fOffset; }
    static float LeftObjOffset() { return m_stLayout.m_stObjOffsets.m_fLeft; }
    static void SetLeftObjOffset(float a_fOffset) { m_stLayout.m_stObjOffsets.m_fLeft = a_fOffset; }
    static float RightObjOffset() { return m_stLayout.m_stObjOffsets.m_fRight; }
    static void SetRightObjOffset(float a_fOffset) { m_stLayout.m_stObjOffsets.m_fRight = a_fOffset; }
    // Concerns where the edge root stands relative to the centre root, not the safe area, which
    // UpUIsOffset covers.
    static float UpUIsRootOffset() { return m_stLayout.m_stUIsRootOffsets.m_fUp; }
    static void SetUpUIsRootOffset(float a_fOffset) { m_stLayout.m_stUIsRootOffsets.m_fUp = a_fOffset; }
    static float DownUIsRootOffset() { return m_stLayout.m_stUIsRootOffsets.m_fDown; }
    static void SetDownUIsRootOffset(float a_fOffset) { m_stLayout.m_stUIsRootOffsets.m_fDown = a_fOffset; }
    static float LeftUIsRootOffset() { return m_stLayout.m_stUIsRootOffsets.m_fLeft; }
    static void SetLeftUIsRootOffset(float a_fOffset) { m_stLayout.m_stUIsRootOffsets.m_fLeft = a_fOffset; }
    static float RightUIsRootOffset() { return m_stLayout.m_stUIsRootOffsets.m_fRight; }
    static void SetRightUIsRootOffset(float a_fOffset) { m_stLayout.m_stUIsRootOffsets.m_fRight = a_fOffset; }
    // The names differ by little: "Objs" with "Root" reads the root offsets, and "Obj" without it
    // reads the safe area's.
    static float UpObjsRootOffset() { return m_stLayout.m_stObjsRootOffsets.m_fUp; }
    static void SetUpObjsRootOffset(float a_fOffset) { m_stLayout.m_stObjsRootOffsets.m_fUp = a_fOffset; }
    static float DownObjsRootOffset() { return m_stLayout.m_stObjsRootOffsets.m_fDown; }
    static void SetDownObjsRootOffset(float a_fOffset) { m_stLayout.m_stObjsRootOffsets.m_fDown = a_fOffset; }
    static float LeftObjsRootOffset() { return m_stLayout.m_stObjsRootOffsets.m_fLeft; }
    static void SetLeftObjsRootOffset(float a_fOffset) { m_stLayout.m_stObjsRootOffsets.m_fLeft = a_fOffset; }
    static float RightObjsRootOffset() { return m_stLayout.m_stObjsRootOffsets.m_fRight; }
    static void SetRightObjsRootOffset(float a_fOffset) {
        m_stLayout.m_stObjsRootOffsets.m_fRight = a_fOffset;
    }

protected:
    // One copy for the whole program, shared by every class derived from this one. Derived classes
    // can assign the whole set at once, for instance from Find, instead of calling the setters one
    // by one.
    static inline STSceneRoots m_stRoots;
    // Shared in the same way, but separate from m_stRoots, so replacing the root scene's objects
    // keeps the measures.
    static inline STScreenLayout m_stLayout;
    // One for each instance, with the same fields as the static set, so that a single Find serves
    // to fill either.
    STSceneRoots m_stSubRoots;
    // Kept beside m_stSubRoots because it is not among the objects that Find looks up.
    engine::Handle<engine::Object> m_oSubTestUIs;

private:
    // Private, unlike the sets above, so derived classes too must go through the accessors to
    // reach the overlays.
    static inline engine::Handle<engine::Object> m_oScreenBlindUIs;
    static inline engine::Handle<engine::Object> m_oScreenPopupUIs;
    static inline engine::Handle<engine::Object> m_oScreenTopmostUIs;
    static inline engine::Handle<engine::Object> m_oScreenAbsUIs;
};
