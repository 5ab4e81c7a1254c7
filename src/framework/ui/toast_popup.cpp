/*
 * Fills a popup with one message at the size of the canvas and starts its closing timer once it is
 * shown. Init has to come before that, since both the text and the time are read from the stored
 * parameters.
 */
#include "framework/ui/toast_popup.h"

#include "foundation/scene/deferred_calls.h"
#include "foundation/scene/search.h"
#include "framework/core/scene_manager.h"

void CToastPopup::OnCreate() {
    CPopup::OnCreate();
    SetIsIgnoreNavStackEvent(true);
    m_oMsgText = CExtension::ExRequireComponent<engine::Text>(m_oContents, "MsgText");
}

void CToastPopup::Init(const STParams& a_stParams) {
    CPopup::Init();
    m_stParams = a_stParams;
}

void CToastPopup::SetupContents() {
    CPopup::SetupContents();
    UpdateUIsState();
}

void CToastPopup::OnShow() {
    // Closing takes the same path as a tap on the close button.
    CExtension::ExLateCallFunc(
        this, [this](engine::Component*) { OnTouchCloseBtn(); }, m_stParams.m_fDuration, true);
}

void CToastPopup::UpdateUIsState() {
    m_oContents->EnsureRect().SetSizeDelta(engine::Vec2(CSceneManager::CanvasSize()));
    m_oMsgText->SetText(m_stParams.m_oMsg);
}
