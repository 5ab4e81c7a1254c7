/*
 * Both components register with the schedule manager when created and then correct their object in
 * the late update, one its position and the other its size.
 */
#include "framework/ui/correctors.h"

#include <glm/common.hpp>

#include "framework/core/scene_manager.h"
#include "framework/core/schedule_manager.h"
#include "platform/assets/fields.h"

void CPosCorrector::Read(engine::Fields& a_oFields) {
    a_oFields.Read("offset", m_stOffset);
    a_oFields.Read("target", m_oTarget);
}

void CPosCorrector::OnCreate() {
    CScheduleManager::Inst().AddComponent(this);
}

void CPosCorrector::OnLateUpdate(float) {
    if (CSceneManager::IsAppRunning() && m_oTarget) {
        GetObject()->GetTransform().SetWorldPosition(m_oTarget->GetTransform().WorldPosition() + m_stOffset);
    }
}

void CSizeCorrector::Read(engine::Fields& a_oFields) {
    a_oFields.Read("sizeRate", m_stSizeRate);
}

void CSizeCorrector::OnCreate() {
    CScheduleManager::Inst().AddComponent(this);
}

void CSizeCorrector::OnLateUpdate(float) {
    if (CSceneManager::IsAppRunning()) {
        // The product is taken per axis and z is dropped: a 1280x720 canvas at rate (0.5, 1) gives
        // 640x720.
        GetObject()->EnsureRect().SetSize(engine::Vec2(CSceneManager::CanvasSize() * m_stSizeRate));
    }
}

void CSizeCorrector::SetSizeRate(engine::Vec3 a_stRate) {
    // Read stores the rate unclamped; OnBegin passes it through here, so 1.5 from a template
    // becomes 1.
    m_stSizeRate = glm::clamp(a_stRate, 0.0f, 1.0f);
}
