/*
 * Prepares interactive and game scenes on creation, once the app is initialised. The game scene
 * looks for its block root and its background touch responder among the scene's own objects and
 * makes what it does not find.
 */
#include "framework/core/scene_bases.h"

#include "foundation/define/screen.h"
#include "foundation/define/templates.h"
#include "foundation/scene/widgets.h"

void CInteractiveSceneManager::OnCreate() {
    CSceneManager::OnCreate();
    if (IsAppInit()) {
        engine::clock::SetScale(1);
    }
}

void CGameSceneManager::OnCreate() {
    CInteractiveSceneManager::OnCreate();
    if (IsAppInit()) {
        SetupBlockObjs();
        SetupBGTouchResponder();
    }
}

void CGameSceneManager::SetupBlockObjs() {
    constexpr const char* oName = "BlockObjs";
    for (engine::Object* oRoot : {SubObjs(), SubCanvasObjs()}) {
        // SubObjs is searched first, so its match wins when both roots hold one.
        if ((m_oBlockObjs = CExtension::ExFindChild(oRoot, oName))) {
            return;
        }
    }
    m_oBlockObjs = CFactory::CreateObj(oName, SubObjs());
}

void CGameSceneManager::SetupBGTouchResponder() {
    constexpr const char* oName = "BGTouchResponder";
    m_oBGTouchResponder = CExtension::ExFindChild(SubUIs(), oName);
    if (!m_oBGTouchResponder) {
        m_oBGTouchResponder =
            CFactory::CreateTouchResponder(oName, KCDefine::U_OBJ_P_G_TOUCH_RESPONDER, SubUIs(), CanvasSize(),
                                           KCDefine::B_POS_TOUCH_RESPONDER, KCDefine::U_COLOR_TRANSPARENT);
    }
    CExtension::ExSetRaycastTarget<engine::Image>(m_oBGTouchResponder, true);
    // Done for a found responder too, since its place in the scene may put it in front of other
    // UI.
    m_oBGTouchResponder->SetSiblingIndex(0);
}
