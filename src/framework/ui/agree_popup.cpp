/*
 * Runs the consent form in its two variants. Read supplies the objects, OnCreate finds their
 * widgets and connects the buttons, and Init chooses the variant and fills it. In the ordinary
 * form each tick goes through Toggle to UpdateUIsState, which redraws and closes once both are
 * set; in the EU form the OK button closes directly.
 */
#include "framework/ui/agree_popup.h"

#include "foundation/scene/search.h"
#include "foundation/scene/widgets.h"
#include "platform/assets/fields.h"
#include "platform/host/device.h"

using CExtension::ExRequireComponent;

namespace {

// Every button of a form is its way on: without one, the consent could never be given.
void Listen(const engine::Handle<engine::Object>& a_oUIs, const char* a_oBtnName, const CAgreePopup& a_oOwner,
            std::function<void()> a_oCallback) {
    CExtension::ExAddListener(ExRequireComponent<engine::Button>(a_oUIs, a_oBtnName), a_oOwner,
                              std::move(a_oCallback));
}

}  // namespace

// Needs m_oUIs, which Read has to fill first, and finds the widgets that Update later uses
// unchecked.
void CAgreePopup::STBlock::Setup(const CAgreePopup& a_oOwner, std::function<void()> a_oOnTouch) {
    m_oText = ExRequireComponent<engine::Text>(m_oUIs, "DescText");
    m_oCheckImg = ExRequireComponent<engine::Image>(m_oUIs, "CheckImg");
    Listen(m_oUIs, "AgreeBtn", a_oOwner, std::move(a_oOnTouch));
}

void CAgreePopup::STBlock::Update(const std::string& a_oStr) const {
    m_oText->SetText(a_oStr);
    m_oCheckImg->GetObject()->SetActive(m_bIsAgree);
}

void CAgreePopup::Read(engine::Fields& a_oFields) {
    a_oFields.ReadRequired("normUIs", m_oNormUIs);
    a_oFields.ReadRequired("euUIs", m_oEUUIs);
    a_oFields.ReadRequired("servicesUIs", m_stServicesBlock.m_oUIs);
    a_oFields.ReadRequired("privacyUIs", m_stPrivacyBlock.m_oUIs);
}

void CAgreePopup::OnCreate() {
    CPopup::OnCreate();
    // Keeps navigation events from dismissing the form without an answer.
    SetIsIgnoreNavStackEvent(true);
    SetIsIgnoreAni(true);

    m_stServicesBlock.Setup(*this, engine::Bind(this, &CAgreePopup::OnTouchNUIsServicesBtn));
    m_stPrivacyBlock.Setup(*this, engine::Bind(this, &CAgreePopup::OnTouchNUIsPrivacyBtn));
    Listen(m_oEUUIs, "ServicesBtn", *this, engine::Bind(this, &CAgreePopup::OnTouchEUUIsServicesBtn));
    Listen(m_oEUUIs, "PrivacyBtn", *this, engine::Bind(this, &CAgreePopup::OnTouchEUUIsPrivacyBtn));
    Listen(m_oEUUIs, "OKBtn", *this, engine::Bind(this, &CAgreePopup::OnTouchEUUIsOKBtn));
}

void CAgreePopup::Init(const STParams& a_stParams) {
    CPopup::Init();
    m_stParams = a_stParams;
    UpdateUIsState();
}

void CAgreePopup::UpdateUIsState() {
    // Runs for both variants; in the EU form the blocks receive the page addresses, but their
    // parent is hidden just below.
    UpdateNormUIsState();
    m_oNormUIs->SetActive(m_stParams.m_ePopupType == EAgreePopupType::NORM);
    m_oEUUIs->SetActive(m_stParams.m_ePopupType == EAgreePopupType::EU);
    // Both ticks start false, so the first refresh leaves the form open. Ticking services gives
    // true and false, and it stays; ticking privacy as well closes it.
    if (m_stServicesBlock.m_bIsAgree && m_stPrivacyBlock.m_bIsAgree) {
        OnTouchCloseBtn();
    }
}

void CAgreePopup::UpdateNormUIsState() {
    m_stServicesBlock.Update(m_stParams.m_oServices);
    m_stPrivacyBlock.Update(m_stParams.m_oPrivacy);
}

void CAgreePopup::Toggle(STBlock& a_stBlock) {
    // A second touch takes the tick back, so consent can be withdrawn while the form is open.
    a_stBlock.m_bIsAgree = !a_stBlock.m_bIsAgree;
    UpdateUIsState();
}

void CAgreePopup::OnTouchEUUIsServicesBtn() {
    // Here the string is a page address. Opening it changes no tick, so reading the terms does not
    // count as agreeing.
    engine::device::OpenUrl(m_stParams.m_oServices);
}

void CAgreePopup::OnTouchEUUIsPrivacyBtn() {
    engine::device::OpenUrl(m_stParams.m_oPrivacy);
}
