#pragma once

#include "framework/ui/popup.h"
#include "platform/ui/text.h"

// Consent to the terms and the privacy policy. The ordinary form shows both texts and closes when both are
// ticked; the EU form links to them and closes on OK. Nothing else closes it.
class CAgreePopup : public CPopup {
public:
    struct STParams {
        // The texts, or in the EU form the addresses of their pages.
        std::string m_oServices;
        std::string m_oPrivacy;
        EAgreePopupType m_ePopupType = EAgreePopupType::NORM;
    };

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    float ShowTimeScale() const override { return 1; }
    EAniType AniType() const override { return EAniType::NONE; }

    using CPopup::Init;
    virtual void Init(const STParams& a_stParams);

private:
    // One text of the ordinary form, with its check mark.
    struct STBlock {
        engine::Handle<engine::Object> m_oUIs;
        engine::Handle<engine::Text> m_oText;
        engine::Handle<engine::Image> m_oCheckImg;
        bool m_bIsAgree = false;

        void Setup(const CAgreePopup& a_oOwner, std::function<void()> a_oOnTouch);
        void Update(const std::string& a_oStr) const;
    };

    void UpdateUIsState();
    void UpdateNormUIsState();
    void Toggle(STBlock& a_stBlock);

    void OnTouchNUIsServicesBtn() { Toggle(m_stServicesBlock); }
    void OnTouchNUIsPrivacyBtn() { Toggle(m_stPrivacyBlock); }
    void OnTouchEUUIsServicesBtn();
    void OnTouchEUUIsPrivacyBtn();
    void OnTouchEUUIsOKBtn() { OnTouchCloseBtn(); }

    STParams m_stParams;
    STBlock m_stServicesBlock;
    STBlock m_stPrivacyBlock;
    engine::Handle<engine::Object> m_oNormUIs;
    engine::Handle<engine::Object> m_oEUUIs;
};
