/*
 * Keeps a count of open Show calls and turns the native indicator and the touch-blocking layer off
 * when it falls to zero. Show may turn on either, both or neither, but counts in each case.
 */
#include "framework/core/indicator_manager.h"

#include <algorithm>
#include <limits>

#include "framework/core/scene_manager.h"
#include "framework/native/app_msg_sender.h"

namespace {

constexpr const char* KEY_RESPONDER = "IndicatorTouchResponder";

}  // namespace

// The blind comes first: one that cannot be made leaves the indicator as it was, not busy for good.
void CIndicatorManager::Show(bool a_bIsShowIndicator, bool a_bIsShowBlindUIs, bool a_bIsResetRefCount) {
    if (a_bIsShowBlindUIs) {
        engine::Object* oOverlay = CSceneManager::ScreenTopmostUIs();
        CSceneManager::ShowTouchResponder(oOverlay ? oOverlay : CSceneManager::TopmostUIs(), KEY_RESPONDER,
                                          KCDefine::U_COLOR_INDICATOR_BG, nullptr, true);
    }
    // Capped before the addition, so a count at the int maximum stays there instead of
    // overflowing. A reset gives 1, whatever was open.
    m_nRefCount = a_bIsResetRefCount ? 1 : std::min(m_nRefCount, std::numeric_limits<int>::max() - 1) + 1;
    if (a_bIsShowIndicator) {
        CAppMsgSender::Inst().SendIndicatorMsg(true);
    }
}

void CIndicatorManager::Close(bool a_bIsResetRefCount) {
    // A surplus Close stays at 0 and sends the closing calls again.
    m_nRefCount = a_bIsResetRefCount ? 0 : std::max(m_nRefCount - 1, 0);
    if (m_nRefCount == 0) {
        CAppMsgSender::Inst().SendIndicatorMsg(false);
        CSceneManager::CloseTouchResponder(KEY_RESPONDER, KCDefine::U_COLOR_TRANSPARENT);
    }
}
