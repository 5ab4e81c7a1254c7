/*
 * Shifts or shrinks a UI object by the height of the banner. Each corrector notes the original
 * place or size in OnBegin; its late update then works out the target from that original, the
 * offset and the height CAdsManager reports. Starting from the original each time keeps the
 * corrections from adding up, and a height of 0 takes the banner's share away again.
 */
#include "framework/services/banner_ads_correctors.h"

#include "foundation/values/compare.h"
#include "framework/core/scene_manager.h"
#include "framework/data/config/plugin_info_table.h"
#include "framework/services/ads_manager.h"
#include "platform/assets/fields.h"

void CBannerAdsPosCorrector::Read(engine::Fields& a_oFields) {
    a_oFields.Read("offset", m_stOffset);
}

void CBannerAdsPosCorrector::OnCreate() {
    CScheduleManager::Inst().AddComponent(this);
}

void CBannerAdsPosCorrector::OnBegin() {
    m_stOriginPos = {GetObject()->EnsureRect().AnchoredPosition(), 0};
}

void CBannerAdsPosCorrector::OnLateUpdate(float /*a_fDeltaTime*/) {
    if (!CSceneManager::IsAppRunning()) {
        return;
    }
    const float fHeight = CAdsManager::Inst().BannerAdsHeight();
    const bool bIsDown = CPluginInfoTable::Inst().BannerAdsPos() == EBannerAdsPos::DOWN;
    // With an original y of 20, no offset and a height of 100, a banner at the bottom gives 120
    // and any other position gives -80.
    const engine::Vec3 stPos = m_stOriginPos + m_stOffset + engine::Vec3(0, bIsDown ? fHeight : -fHeight, 0);
    if (!CAccessExtension::ExIsEquals(stPos, m_stCorrectPos)) {
        m_stCorrectPos = stPos;
        GetObject()->EnsureRect().SetAnchoredPosition(stPos);
    }
}

void CBannerAdsSizeCorrector::Read(engine::Fields& a_oFields) {
    a_oFields.Read("offset", m_stOffset);
}

void CBannerAdsSizeCorrector::OnCreate() {
    CScheduleManager::Inst().AddComponent(this);
}

void CBannerAdsSizeCorrector::OnBegin() {
    m_stOriginSize = {GetObject()->EnsureRect().SizeDelta(), 0};
}

void CBannerAdsSizeCorrector::OnLateUpdate(float /*a_fDeltaTime*/) {
    if (!CSceneManager::IsAppRunning()) {
        return;
    }
    const engine::Vec3 stSize =
        m_stOriginSize + m_stOffset - engine::Vec3(0, CAdsManager::Inst().BannerAdsHeight(), 0);
    if (!CAccessExtension::ExIsEquals(stSize, m_stCorrectSize)) {
        m_stCorrectSize = stSize;
        GetObject()->EnsureRect().SetSizeDelta(stSize);
    }
}
