#include "framework/ui/toast_popup_manager.h"

#include "foundation/define/templates.h"
#include "framework/core/nav_stack_manager.h"
#include "framework/core/scene_manager.h"

void CToastPopupManager::Show(const CToastPopup::STParams& a_stParams, engine::Vec3 a_stPos) {
    const engine::Handle<CToastPopup> oPopup = CreateToastPopup(a_stParams, a_stPos);
    oPopup->GetObject()->SetActive(false);
    m_oToastPopupQueue.push(oPopup);
}

CToastPopup* CToastPopupManager::CreateToastPopup(const CToastPopup::STParams& a_stParams,
                                                  engine::Vec3 a_stPos) {
    return CToastPopup::Create<CToastPopup>("ToastPopup", KCDefine::U_OBJ_P_G_TOAST_POPUP,
                                            CSceneManager::ScreenTopmostUIs(), a_stParams, a_stPos);
}

void CToastPopupManager::OnFrame() {
    if (m_oShownPopup || m_oToastPopupQueue.empty()) {
        return;
    }
    m_oShownPopup = m_oToastPopupQueue.front();
    m_oToastPopupQueue.pop();
    if (m_oShownPopup) {
        // The toast before it took it off the stack. Only from there does its close give a popup below its
        // time scale back.
        CNavStackManager::Inst().AddComponent(m_oShownPopup);
        m_oShownPopup->GetObject()->SetActive(true);
        m_oShownPopup->Show();
    }
}
