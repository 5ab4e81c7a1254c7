/*
 * Fills a message popup, sizes its panel to the texts and reports which button was pressed. Init
 * copies the parameters, and SetupContents uses them when the popup is shown. The panel is sized
 * in two steps: the margins are taken while the template's texts are in place, and the new size is
 * set once the layout has caught up with the real ones. Both buttons end in Answer, which runs the
 * callback and then closes.
 */
#include "framework/ui/alert_popup.h"

#include <algorithm>

#include "foundation/callbacks.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/scene/widgets.h"

using CExtension::ExRequireComponent;
using engine::Vec2;

namespace {

engine::Rect& RectOf(const engine::Component& a_oComponent) {
    return a_oComponent.GetObject()->EnsureRect();
}

void SetLabel(const engine::Button& a_oBtn, const std::string& a_oStr) {
    CExtension::ExSetText(a_oBtn.GetObject()->GetInChildren<engine::Text>(), a_oStr);
}

}  // namespace

// The base comes first because it finds m_oContents, in which the lookups below search.
void CAlertPopup::OnCreate() {
    CPopup::OnCreate();
    const engine::Handle<engine::Object>& oContents = m_oContents;
    m_oTitleText = ExRequireComponent<engine::Text>(oContents, "TitleText");
    m_oMsgText = ExRequireComponent<engine::Text>(oContents, "MsgText");
    m_oAlertBGImg = ExRequireComponent<engine::Image>(oContents, "BGImg");
    m_oOKBtn = ExRequireComponent<engine::Button>(oContents, "OKBtn");
    m_oCancelBtn = ExRequireComponent<engine::Button>(oContents, "CancelBtn");
    m_oBMUIsLayoutGroup = ExRequireComponent<engine::LayoutGroup>(oContents, "BottomMenuUIs");

    CExtension::ExAddListener(m_oOKBtn, *this, engine::Bind(this, &CAlertPopup::OnTouchOKBtn));
    CExtension::ExAddListener(m_oCancelBtn, *this, engine::Bind(this, &CAlertPopup::OnTouchCancelBtn));
}

void CAlertPopup::Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams) {
    CPopup::Init();
    m_stParams = a_stParams;
    m_stCallbackParams = a_stCallbackParams;
}

void CAlertPopup::SetupContents() {
    CPopup::SetupContents();
    m_oCancelBtn->GetObject()->SetActive(!m_stParams.m_oCancelBtnText.empty());

    // What the template leaves around its rows, measured from the message outward in both directions.
    Vec2 stMargins = RectOf(*m_oAlertBGImg).SizeDelta() - RowsSize();
    // Background 400x300, rows 300x200 and a message at y 10 give margins of 100 and 100 - 20 =
    // 80. If the message then grows by 60, the panel becomes 400x340.
    stMargins.y -= 2 * RectOf(*m_oMsgText).AnchoredPosition().y;

    // This replaces the template's texts, so the margins must have been measured by now.
    UpdateUIsState();
    // The texts have their new sizes after the next layout pass.
    CExtension::ExLateCallFunc(this, [=, this](engine::Component*) { DoSetupContents(stMargins); });
}

void CAlertPopup::DoSetupContents(Vec2 a_stMargins) {
    const Vec2 stSize = RowsSize() + a_stMargins;
    RectOf(*m_oAlertBGImg)
        .SetSizeDelta({std::max(stSize.x, KCDefine::U_MIN_SIZE_ALERT_POPUP.x),
                       std::max(stSize.y, KCDefine::U_MIN_SIZE_ALERT_POPUP.y)});
}

Vec2 CAlertPopup::RowsSize() const {
    const Vec2 stTitle = RectOf(*m_oTitleText).SizeDelta();
    const Vec2 stMsg = RectOf(*m_oMsgText).SizeDelta();
    const Vec2 stBtns = RectOf(*m_oBMUIsLayoutGroup).SizeDelta();
    // Rows are stacked: 200x40, 300x100 and 260x60 make 300x200.
    return {std::max({stTitle.x, stMsg.x, stBtns.x}), stTitle.y + stMsg.y + stBtns.y};
}

void CAlertPopup::UpdateUIsState() {
    m_oTitleText->SetText(m_stParams.m_oTitle);
    m_oMsgText->SetText(m_stParams.m_oMsg);
    SetLabel(*m_oOKBtn, m_stParams.m_oOKBtnText);
    SetLabel(*m_oCancelBtn, m_stParams.m_oCancelBtnText);
}

void CAlertPopup::Answer(bool a_bIsOK) {
    CFunc::Invoke(m_stCallbackParams.m_oCallback, this, a_bIsOK);
    // Goes through the close button's handler, so a subclass that ignores that button also stays
    // open after an answer. If the callback has already closed the popup, this second close does
    // nothing.
    OnTouchCloseBtn();
}
