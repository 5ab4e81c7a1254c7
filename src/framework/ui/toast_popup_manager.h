#pragma once

#include <queue>

#include "framework/core/singleton.h"
#include "framework/ui/toast_popup.h"

// Shows toasts one at a time, in the order they were asked for.
class CToastPopupManager : public CSingleton<CToastPopupManager> {
public:
    void Show(const CToastPopup::STParams& a_stParams, engine::Vec3 a_stPos = KCDefine::B_POS_POPUP);

protected:
    virtual CToastPopup* CreateToastPopup(const CToastPopup::STParams& a_stParams,
                                          engine::Vec3 a_stPos = KCDefine::B_POS_POPUP);

private:
    void OnFrame() override;

    // Null once it has closed.
    engine::Handle<CToastPopup> m_oShownPopup;
    std::queue<engine::Handle<CToastPopup>> m_oToastPopupQueue;
};
