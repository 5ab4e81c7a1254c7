/*
 * Keeps the modal components in opening order, newest at the back, where SendNavStackEvent
 * delivers. Adding ties the component's teardown callback to RemoveComponent, so one that is
 * destroyed leaves the stack and takes what is above it along.
 */
#include "framework/core/nav_stack_manager.h"

#include <algorithm>

void CNavStackManager::AddComponent(CComponent* a_oComponent) {
    // A second add neither moves the entry nor sends TOP again.
    if (Find(a_oComponent) != m_oComponentInfoList.end()) {
        return;
    }
    m_oComponentInfoList.push_back({a_oComponent->Id(), a_oComponent});
    a_oComponent->SetNavStackCallback(engine::Bind(this, &CNavStackManager::OnReceiveNavStackCallback));
    a_oComponent->OnReceiveNavStackEvent(ENavStackEvent::TOP);
}

void CNavStackManager::RemoveComponent(CComponent* a_oComponent) {
    // Off the stack before any of them hears of it, since each may answer by changing the stack.
    const std::vector<STComponentInfo> oRemovedList(Find(a_oComponent), m_oComponentInfoList.end());
    if (oRemovedList.empty()) {
        return;
    }
    // With A, B, C, D and B to go, three entries are copied and the size falls from 4 to 1,
    // leaving A.
    m_oComponentInfoList.resize(m_oComponentInfoList.size() - oRemovedList.size());
    for (const auto& [nID, oComponent] : oRemovedList) {
        if (oComponent) {
            oComponent->SetNavStackCallback(nullptr);
        }
        if (oComponent && !oComponent->IsDestroy()) {
            oComponent->OnReceiveNavStackEvent(ENavStackEvent::REMOVE);
        }
    }
    SendNavStackEvent(ENavStackEvent::TOP);
}

void CNavStackManager::RemoveComponentOnly(CComponent* a_oComponent) {
    const auto oEntry = Find(a_oComponent);
    // The distance to the end is 0 for an absent component, 1 for the top and more for one with
    // others above it; the first two go to RemoveComponent, which ignores the absent one.
    if (m_oComponentInfoList.end() - oEntry > 1) {
        a_oComponent->SetNavStackCallback(nullptr);
        m_oComponentInfoList.erase(oEntry);
    } else {
        RemoveComponent(a_oComponent);
    }
}

void CNavStackManager::SendNavStackEvent(ENavStackEvent a_eEvent) {
    if (!m_oComponentInfoList.empty() && m_oComponentInfoList.back().m_oComponent) {
        m_oComponentInfoList.back().m_oComponent->OnReceiveNavStackEvent(a_eEvent);
    }
}

std::vector<STComponentInfo>::iterator CNavStackManager::Find(const CComponent* a_oComponent) {
    return std::ranges::find(m_oComponentInfoList, a_oComponent->Id(), &STComponentInfo::m_nID);
}
