/*
 * Collects a scene's fixed objects, cameras, canvases and input components, looking each one up by
 * its name in that scene. The names form a contract with the scene's content: rename an object
 * there and its field here comes back null. Nothing is kept between calls, so the caller holds the
 * result.
 */
#include "framework/core/scene_roots.h"

#include "foundation/scene/search.h"

using CExtension::ExFindComponent;

// Some names serve twice, once for an object and once for a component: "Canvas" fills both
// m_oUIsBase and m_oUIsCanvas, so a rename must change both.
STSceneRoots STSceneRoots::Find(const engine::Scene* a_oScene) {
    const auto oNamed = [&](const char* a_oName) { return CExtension::ExFindChild(a_oScene, a_oName); };
    // Designated initialisers must follow the order of the struct's fields. One left out still
    // compiles, so a new field needs its own line here.
    return {
        .m_oUIsTop = oNamed("UIsRoot"),
        .m_oUIsBase = oNamed("Canvas"),
        .m_oUIs = oNamed("UIs"),
        .m_oPivotUIs = oNamed("PivotUIs"),
        .m_oAnchorUIs = oNamed("AnchorUIs"),
        .m_oUpUIs = oNamed("UpUIs"),
        .m_oDownUIs = oNamed("DownUIs"),
        .m_oLeftUIs = oNamed("LeftUIs"),
        .m_oRightUIs = oNamed("RightUIs"),
        .m_oPopupUIs = oNamed("PopupUIs"),
        .m_oTopmostUIs = oNamed("TopmostUIs"),
        .m_oBase = oNamed("Base"),
        .m_oObjsBase = oNamed("ObjsRoot"),
        .m_oObjs = oNamed("Objs"),
        .m_oPivotObjs = oNamed("PivotObjs"),
        .m_oAnchorObjs = oNamed("AnchorObjs"),
        .m_oUpObjs = oNamed("UpObjs"),
        .m_oDownObjs = oNamed("DownObjs"),
        .m_oLeftObjs = oNamed("LeftObjs"),
        .m_oRightObjs = oNamed("RightObjs"),
        .m_oObjsCanvasTop = oNamed("ObjsCanvasRoot"),
        .m_oObjsCanvasBase = oNamed("ObjsCanvas"),
        .m_oCanvasObjs = oNamed("CanvasObjs"),
        .m_oCanvasPivotObjs = oNamed("CanvasPivotObjs"),
        .m_oUIsCamera = ExFindComponent<engine::Camera>(a_oScene, "UIs Camera"),
        .m_oMainCamera = ExFindComponent<engine::Camera>(a_oScene, "Main Camera"),
        .m_oUIsCanvas = ExFindComponent<engine::Canvas>(a_oScene, "Canvas"),
        .m_oPopupUIsCanvas = ExFindComponent<engine::Canvas>(a_oScene, "PopupUIs"),
        .m_oTopmostUIsCanvas = ExFindComponent<engine::Canvas>(a_oScene, "TopmostUIs"),
        .m_oObjsCanvas = ExFindComponent<engine::Canvas>(a_oScene, "ObjsCanvas"),
        .m_oEventSystem = ExFindComponent<engine::EventSystem>(a_oScene, "UIsRoot"),
        .m_oBaseInputModule = ExFindComponent<engine::InputModule>(a_oScene, "UIsRoot"),
    };
}
