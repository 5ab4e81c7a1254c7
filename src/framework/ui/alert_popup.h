#pragma once

#include "framework/ui/popup.h"
#include "platform/ui/text.h"

// A message with OK, and with Cancel when that has a text. Its panel takes the size of its texts.
class CAlertPopup : public CPopup {
public:
    struct STParams {
        std::string m_oTitle;
        std::string m_oMsg;
        std::string m_oOKBtnText;
        std::string m_oCancelBtnText;
    };

    struct STCallbackParams {
        // Runs once, with true for OK and false for Cancel. Closing it in any other way reports nothing.
        std::function<void(CAlertPopup*, bool)> m_oCallback;
    };

    // Initialised, and not yet shown.
    template <class T>
    static T* Create(const std::string& a_oName, const CCloneOrigin& a_oOrigin, engine::Object* a_oParent,
                     const STParams& a_stParams, const STCallbackParams& a_stCallbackParams,
                     engine::Vec3 a_stPos = KCDefine::B_POS_POPUP) {
        T* oPopup = CPopup::Create<T>(a_oName, a_oOrigin, a_oParent, a_stPos);
        oPopup->Init(a_stParams, a_stCallbackParams);
        return oPopup;
    }

    void OnCreate() override;

    using CPopup::Init;
    virtual void Init(const STParams& a_stParams, const STCallbackParams& a_stCallbackParams);

protected:
    void SetupContents() override;
    void UpdateUIsState();
    virtual void OnTouchOKBtn() { Answer(true); }
    virtual void OnTouchCancelBtn() { Answer(false); }

private:
    void Answer(bool a_bIsOK);
    // The widest of the title, the message and the buttons, and their heights together.
    engine::Vec2 RowsSize() const;
    void DoSetupContents(engine::Vec2 a_stMargins);

    STParams m_stParams;
    STCallbackParams m_stCallbackParams;
    engine::Handle<engine::Text> m_oTitleText;
    engine::Handle<engine::Text> m_oMsgText;
    engine::Handle<engine::Image> m_oAlertBGImg;
    engine::Handle<engine::Button> m_oOKBtn;
    engine::Handle<engine::Button> m_oCancelBtn;
    engine::Handle<engine::LayoutGroup> m_oBMUIsLayoutGroup;
};
