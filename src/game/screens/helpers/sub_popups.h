// The bases of the game's popups, and the one way to open them.
#pragma once

#include "foundation/scene/widgets.h"
#include "framework/data/res_manager.h"
#include "framework/ui/alert_popup.h"
#include "framework/ui/toast_popup.h"

// It drops in from above, and holds the game's time while it shows.
class CSubPopup : public CPopup {
public:
    float ShowTimeScale() const override { return 0; }
    EAniType AniType() const override { return EAniType::DROPDOWN; }

protected:
    // Null when the template has no such part.
    template <class T>
    T* FindPart(std::string_view a_oName) const {
        return CExtension::ExFindComponent<T>(m_oContents, a_oName);
    }

    // A part that the popup cannot do without: when its template lacks it, the creation fails and names it.
    template <class T>
    T* NeedPart(std::string_view a_oName) const {
        return CExtension::ExRequireComponent<T>(m_oContents, a_oName);
    }

    // Has the button of that name, if there is one, call the handler.
    template <class T>
    engine::Button* HookBtn(std::string_view a_oName, void (T::*a_oHandler)()) {
        auto* oBtn = FindPart<engine::Button>(a_oName);
        CExtension::ExAddListener(oBtn, *this, engine::Bind(static_cast<T*>(this), a_oHandler));
        return oBtn;
    }
};

class CSubAlertPopup : public CAlertPopup {
protected:
    void SetupContents() override {
        CAlertPopup::SetupContents();
        UpdateUIsState();
    }
};

class CSubToastPopup : public CToastPopup {
public:
    using CToastPopup::Init;
    void Init(const STParams& a_stParams) override {
        CToastPopup::Init(a_stParams);
        UpdateUIsState();
    }
};

namespace Func {

// Where the caller gives the new popup its Init.
template <class T>
using InitCallback = std::function<void(T*)>;

// While a popup of that name is under the parent, nothing happens and no callback runs. A popup that cannot
// be made or initialised does not open: the error is thrown, and nothing is left of it. Each popup's own
// factory stands in its header.
template <class T>
void ShowPopup(const std::string& a_oName, const std::string& a_oObjPath, engine::Object* a_oParent,
               const InitCallback<T>& a_oInitCallback, CPopup::PopupCallback a_oShowCallback = {},
               CPopup::PopupCallback a_oCloseCallback = {}) {
    if (CExtension::ExFindChild(a_oParent, a_oName)) {
        return;
    }
    const float fTimeScale = engine::clock::Scale();
    const engine::Handle<T> oPopup =
        CPopup::Create<T>(a_oName, CResManager::Inst().RequireRes<engine::Template>(a_oObjPath), a_oParent);
    try {
        if (a_oInitCallback) {
            a_oInitCallback(oPopup);
        }
    } catch (...) {
        CPopup::Abandon(oPopup->GetObject(), fTimeScale);
        throw;
    }
    oPopup->Show(std::move(a_oShowCallback), std::move(a_oCloseCallback));
}

// A popup's factory: ShowPopup with its name and template filled in.
template <class T>
struct STPopupFactory {
    const char* m_oName;
    const char* m_oObjPath;

    void operator()(engine::Object* a_oParent, const InitCallback<T>& a_oInitCallback,
                    CPopup::PopupCallback a_oShowCallback = {},
                    CPopup::PopupCallback a_oCloseCallback = {}) const {
        ShowPopup<T>(m_oName, m_oObjPath, a_oParent, a_oInitCallback, std::move(a_oShowCallback),
                     std::move(a_oCloseCallback));
    }
};

}  // namespace Func
