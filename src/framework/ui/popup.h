// A popup is shown at most once and closed at most once: Create, Init, Show, Close, and then it destroys
// itself. It is on the navigation stack from its creation until it starts to close.
#pragma once

#include <limits>
#include <string>
#include <typeinfo>

#include "foundation/define/colors.h"
#include "foundation/define/resources.h"
#include "foundation/define/screen.h"
#include "foundation/scene/objects.h"
#include "framework/core/component.h"
#include "platform/base/clock.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

// Its template has a child "Contents", and may have "ContentsUIs" and "CloseBtn".
class CPopup : public CComponent {
public:
    using PopupCallback = std::function<void(CPopup*)>;

    // Neither initialised nor shown. A popup that cannot be made, also when a part of it fails at its
    // creation, or whose template has no T, throws and leaves nothing behind.
    template <class T>
    static T* Create(const std::string& a_oName, const CCloneOrigin& a_oOrigin, engine::Object* a_oParent,
                     engine::Vec3 a_stPos = KCDefine::B_POS_POPUP) {
        const float fTimeScale = engine::clock::Scale();
        engine::Object* oObj = nullptr;
        try {
            // A clone that fails at its creation is undone as a whole.
            oObj = CFactory::CreateCloneObj(a_oName, a_oOrigin, a_oParent, a_stPos);
        } catch (...) {
            Abandon(nullptr, fTimeScale);
            throw;
        }
        if (T* oPopup = oObj->GetInChildren<T>()) {
            return oPopup;
        }
        RejectTemplate(oObj, a_oOrigin, typeid(T), fTimeScale);
    }
    // For a popup that could not be made whole: what there is of it is discarded, and it leaves the
    // navigation stack at the end of the frame. The time runs as it did before it was made.
    static void Abandon(engine::Object* a_oObj, float a_fTimeScale);

    // An override calls these first.
    void OnCreate() override;
    void OnTeardown() override;
    void OnReceiveNavStackEvent(ENavStackEvent a_eEvent) override;

    // Puts the contents where the entry starts. A subclass's Init calls this first.
    virtual void Init();
    // The callbacks run when the entry and the exit have ended; the first never does if Close cuts it short.
    virtual void Show(PopupCallback a_oShowCallback = {}, PopupCallback a_oCloseCallback = {});
    // Also closes the popups above it. From here on it takes no input.
    virtual void Close();
    virtual void ResetAni();

    bool IsShow() const { return m_bIsShow; }
    bool IsClose() const { return m_bIsClose; }
    bool IsEnableShow() const { return !m_bIsShow && !m_bIsClose; }
    bool IsEnableClose() const { return m_bIsShow && !m_bIsClose; }

    virtual bool IsIgnoreBGAni() const { return false; }
    virtual bool IsIgnoreCloseBtn() const { return false; }
    virtual float ShowTimeScale() const { return 0; }
    virtual float CloseTimeScale() const { return 1; }
    // In real seconds. The default stands for the end of the frame.
    virtual float ShowAniDelay() const { return NO_DELAY; }
    virtual EAniType AniType() const { return EAniType::DROPDOWN; }
    virtual engine::Color BGColor() const { return KCDefine::U_COLOR_POPUP_BG; }

    void SetBGColor(engine::Color a_stColor, bool a_bIsAni = true);
    void SetShowSndPath(std::string a_oSndPath) { m_oShowSndPath = std::move(a_oSndPath); }
    void SetCloseSndPath(std::string a_oSndPath) { m_oCloseSndPath = std::move(a_oSndPath); }

protected:
    // Just before the entry. A subclass calls this, and then fills its UI.
    virtual void SetupContents();
    virtual void OnShow() {}
    virtual void OnClose() {}
    virtual void OnCompleteShowAni();
    virtual void OnCompleteCloseAni();
    virtual void OnTouchCloseBtn();

    virtual engine::Image* CreateBGImg();
    // Both make a sequence.
    virtual engine::Tween CreateShowAni();
    virtual engine::Tween CreateCloseAni();
    virtual engine::Object* CreateTouchResponder();

    engine::Handle<engine::Image> m_oBGImg;
    engine::Handle<engine::Button> m_oCloseBtn;
    engine::Handle<engine::Object> m_oContents;
    engine::Handle<engine::Object> m_oContentsUIs;
    engine::Handle<engine::Object> m_oTouchResponder;

private:
    static constexpr float NO_DELAY = std::numeric_limits<float>::denorm_min();

    // Abandons what was made of a template without a popup of that type, and throws.
    [[noreturn]] static void RejectTemplate(engine::Object* a_oObj, const CCloneOrigin& a_oOrigin,
                                            const std::type_info& a_oType, float a_fTimeScale);

    void DoShow();
    // Without an animation to play, each completes at the end of the frame.
    void StartShowAni();
    void StartCloseAni();

    bool m_bIsShow = false;
    bool m_bIsClose = false;
    std::string m_oShowSndPath = KCDefine::U_SND_P_G_POPUP_SHOW;
    std::string m_oCloseSndPath = KCDefine::U_SND_P_G_POPUP_CLOSE;
    engine::Tween m_oShowAni;
    engine::Tween m_oCloseAni;
    engine::Tween m_oBGAni;
    PopupCallback m_oShowCallback;
    PopupCallback m_oCloseCallback;
};
