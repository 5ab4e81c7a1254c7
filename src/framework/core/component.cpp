/*
 * Marks the component as destroyed, then runs its owner's, the main loop's and the navigation
 * stack's callbacks in that order; the back key by default removes it from the stack.
 */
#include "framework/core/component.h"

#include "framework/core/nav_stack_manager.h"
#include "framework/core/scene_manager.h"

void CComponent::OnTeardown() {
    // Set before the callbacks, so that RemoveComponent sends this component no REMOVE.
    m_bIsDestroy = true;
    if (!CSceneManager::IsAwake() && !CSceneManager::IsAppRunning()) {
        return;
    }
    for (const Callback* oField : {&m_oDestroyCallback, &m_oScheduleCallback, &m_oNavStackCallback}) {
        // A copy, since the callback clears its own field.
        if (const Callback oCallback = *oField) {
            oCallback(this);
        }
    }
}

void CComponent::OnReceiveNavStackEvent(ENavStackEvent a_eEvent) {
    if (a_eEvent == ENavStackEvent::BACK_KEY_DOWN && !m_bIsIgnoreNavStackEvent) {
        CNavStackManager::Inst().RemoveComponent(this);
    }
}
