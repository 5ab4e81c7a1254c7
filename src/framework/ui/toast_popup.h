#pragma once

#include "framework/ui/popup.h"
#include "platform/ui/text.h"

// A short message that closes by itself, and by nothing else.
class CToastPopup : public CPopup {
public:
    struct STParams {
        // In real seconds, from the end of the entry.
        float m_fDuration = 0;
        std::string m_oMsg;
    };

    // Initialised, and not yet shown.
    template <class T>
    static T* Create(const std::string& a_oName, const CCloneOrigin& a_oOrigin, engine::Object* a_oParent,
                     const STParams& a_stParams, engine::Vec3 a_stPos = KCDefine::B_POS_POPUP) {
        T* oPopup = CPopup::Create<T>(a_oName, a_oOrigin, a_oParent, a_stPos);
        oPopup->Init(a_stParams);
        return oPopup;
    }

    void OnCreate() override;
    EAniType AniType() const override { return EAniType::SCALE; }

    using CPopup::Init;
    virtual void Init(const STParams& a_stParams);

protected:
    void SetupContents() override;
    void OnShow() override;
    void UpdateUIsState();

private:
    STParams m_stParams;
    engine::Handle<engine::Text> m_oMsgText;
};
