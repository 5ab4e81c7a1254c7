/*
 * Polls the ads manager about twice a second and enables or disables the touch control found in
 * OnCreate. Between polls the control keeps its last state.
 */
#include "framework/services/reward_ads_touch_interactable.h"

#include "foundation/values/compare.h"
#include "framework/core/scene_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/ui/touch_widgets.h"
#include "platform/assets/fields.h"

namespace {

constexpr float POLL_INTERVAL = 0.5f;

}  // namespace

void CRewardAdsTouchInteractable::Read(engine::Fields& a_oFields) {
    a_oFields.Read("adsType", m_eAdsType);
}

void CRewardAdsTouchInteractable::OnCreate() {
    CScheduleManager::Inst().AddComponent(this);
    m_oTouchInteractable = GetObject()->GetInChildren<CTouchInteractable>(engine::Search::kAll);
}

void CRewardAdsTouchInteractable::OnLateUpdate(float /*a_fDeltaTime*/) {
    if (!CSceneManager::IsAppRunning()) {
        return;
    }
    // Unscaled time keeps the polling independent of the game's time scale.
    m_fSkipTime += CScheduleManager::Inst().UnscaleDeltaTime();
    if (m_oTouchInteractable && CAccessExtension::ExIsGreateEquals(m_fSkipTime, POLL_INTERVAL)) {
        // The excess is dropped: frames of 0.2 seconds poll on every third one, at 0.6.
        m_fSkipTime = 0;
        m_oTouchInteractable->SetInteractable(CAdsManager::Inst().IsLoadRewardAds(m_eAdsType));
    }
}
