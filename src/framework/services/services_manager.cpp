/*
 * Turns the engine's own usage statistics off at start and reports success at the end of the
 * frame.
 */
#include "framework/services/services_manager.h"

#include "platform/services/services.h"

void CServicesManager::Init(const STCallbackParams& a_stCallbackParams) {
    if (m_bIsInit) {
        CFunc::Dispatch(a_stCallbackParams.m_oCallback, this, true);
        return;
    }
    m_stCallbackParams = a_stCallbackParams;
    // Set before readiness is reported, so the callback runs with collection already off.
    engine::GetServices().usage->Configure({.collection = false,
                                            .limits_user_tracking = false,
                                            .device_statistics = false,
                                            .starts_with_app = false});
    PostAtEndOfFrame("ServicesMInitCallback", [this] {
        // The flag precedes the callback, which may therefore check IsInit.
        m_bIsInit = true;
        CFunc::Invoke(m_stCallbackParams.m_oCallback, this, true);
    });
}
