/*
 * Drives the frame loop: it updates registered components every frame and runs posted callbacks in
 * batches. Components that come or go wait in pending lists, which OnFrame merges into the live
 * list before it takes the frame's times and calls OnUpdate. OnAfterFrame calls OnLateUpdate and
 * then, once enough real time has gathered, runs the batch. One lock covers the three callback
 * lists, while the component lists are used without it. Timers are passed on to engine::timers.
 */
#include "framework/core/schedule_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/define/locks.h"
#include "foundation/values/collections.h"
#include "foundation/values/compare.h"
#include "platform/base/contain.h"
#include "platform/scene/timers.h"

namespace {

constexpr float MAX_FRAMES_PER_STEP = 9;
constexpr float BATCH_INTERVAL = 0.15f;

float ClampedDelta(engine::TimeBase a_eBase) {
    const float fRate = static_cast<float>(engine::clock::TargetFrameRate());
    // At a target of 60 frames a second the bound is 9 / 60 = 0.15 s, so a stall of 2 s counts as
    // 0.15 s. A target of 0 would mean a division by zero, so it gets no upper bound. For a
    // negative target, abs keeps the bound above the lower limit, as clamp requires.
    const float fBound =
        fRate == 0 ? std::numeric_limits<float>::infinity() : std::abs(1 / fRate * MAX_FRAMES_PER_STEP);
    return std::clamp(engine::clock::Delta(a_eBase), 0.0f, fBound);
}

}  // namespace

void CScheduleManager::AddComponent(CComponent* a_oComponent) {
    const STComponentInfo stInfo{a_oComponent->Id(), a_oComponent};
    if (!CAccessExtension::ExIsContains(m_oComponentInfoList, stInfo)) {
        CExtension::ExAddVal(m_oAddComponentInfoList, stInfo);
    }
}

void CScheduleManager::RemoveComponent(CComponent* a_oComponent) {
    const STComponentInfo stInfo{a_oComponent->Id(), a_oComponent};
    if (CAccessExtension::ExIsContains(m_oComponentInfoList, stInfo)) {
        CExtension::ExAddVal(m_oRemoveComponentInfoList, stInfo);
    }
}

void CScheduleManager::AddCallback(const std::string& a_oKey, CSharedAction a_oCallback) {
    const std::lock_guard oLock(KCDefine::U_LOCK_OBJ_SCHEDULE_M_UPDATE);
    // A batch holds the lock until it is cleared, so the key is found here only when a callback of
    // the batch itself posts.
    if (!IsInBatch(a_oKey)) {
        CExtension::ExAddVal(m_oAddCallbackInfoList, {a_oKey, std::move(a_oCallback)});
    }
}

void CScheduleManager::AddResultCallback(const std::string& a_oKey, CSharedAction a_oCallback) {
    const std::lock_guard oLock(KCDefine::U_LOCK_OBJ_SCHEDULE_M_UPDATE);
    // A plain push_back, with neither the batch test nor the duplicate check of AddCallback, so
    // two equal results both run.
    m_oAddCallbackInfoList.push_back({a_oKey, std::move(a_oCallback)});
}

void CScheduleManager::RemoveCallback(const std::string& a_oKey) {
    const std::lock_guard oLock(KCDefine::U_LOCK_OBJ_SCHEDULE_M_UPDATE);
    if (IsInBatch(a_oKey)) {
        CExtension::ExAddVal(m_oRemoveCallbackInfoList, {a_oKey, {}});
    }
}

void CScheduleManager::AddTimer(CComponent* a_oComponent, float a_fDeltaTime, std::uint32_t a_nRepeatTimes,
                                CSharedAction a_oCallback, bool a_bIsRealtime) {
    engine::timers::Add(a_oComponent, a_fDeltaTime, a_nRepeatTimes, std::move(a_oCallback),
                        a_bIsRealtime ? engine::TimeBase::kReal : engine::TimeBase::kScaled);
}

void CScheduleManager::AddRepeatTimer(CComponent* a_oComponent, float a_fDeltaTime, CSharedAction a_oCallback,
                                      bool a_bIsRealtime) {
    AddTimer(a_oComponent, a_fDeltaTime, std::numeric_limits<std::uint32_t>::max(), std::move(a_oCallback),
             a_bIsRealtime);
}

void CScheduleManager::RemoveTimer(CComponent* a_oComponent) {
    engine::timers::RemoveOwnedBy(a_oComponent);
}

void CScheduleManager::RemoveTimer(const CSharedAction& a_oCallback) {
    engine::timers::RemoveIf([&](const std::function<void()>& a_oTimerCallback) {
        // target gives null unless the timer's function holds exactly a CSharedAction, so timers
        // of another kind are passed over.
        const auto* oAction = a_oTimerCallback.target<CSharedAction>();
        return oAction && *oAction == a_oCallback;
    });
}

void CScheduleManager::ResetComponents() {
    m_oComponentInfoList.clear();
    m_oAddComponentInfoList.clear();
    m_oRemoveComponentInfoList.clear();
}

// Timers are not touched here; RemoveTimer ends those.
void CScheduleManager::Reset() {
    ResetComponents();
    const std::lock_guard oLock(KCDefine::U_LOCK_OBJ_SCHEDULE_M_UPDATE);
    m_oCallbackInfoList.clear();
    m_oAddCallbackInfoList.clear();
    m_oRemoveCallbackInfoList.clear();
}

void CScheduleManager::OnFrame() {
    UpdateComponentInfosState();
    m_fDeltaTime = ClampedDelta(engine::TimeBase::kScaled);
    m_fUnscaleDeltaTime = ClampedDelta(engine::TimeBase::kReal);
    UpdateComponents(&CComponent::OnUpdate);
}

void CScheduleManager::OnAfterFrame() {
    // Real time, so batches go on while scaled time stands still.
    m_fSkipTime += m_fUnscaleDeltaTime;
    UpdateComponents(&CComponent::OnLateUpdate);
    if (CAccessExtension::ExIsGreateEquals(m_fSkipTime, BATCH_INTERVAL)) {
        // Time beyond the interval is dropped, so a long frame leads to one batch, not several.
        m_fSkipTime = 0;
        RunCallbacks();
    }
}

void CScheduleManager::UpdateComponentInfosState() {
    // The list is emptied before the pass, so whatever is queued during it waits for the next
    // frame.
    for (const STComponentInfo& stInfo : std::exchange(m_oAddComponentInfoList, {})) {
        if (stInfo.m_oComponent) {
            CExtension::ExAddVal(m_oComponentInfoList, stInfo);
            stInfo.m_oComponent->SetScheduleCallback(
                engine::Bind(this, &CScheduleManager::OnReceiveScheduleCallback));
        }
    }
    for (const STComponentInfo& stInfo : std::exchange(m_oRemoveComponentInfoList, {})) {
        if (stInfo.m_oComponent) {
            stInfo.m_oComponent->SetScheduleCallback(nullptr);
        }
        std::erase(m_oComponentInfoList, stInfo);
    }
    std::erase_if(m_oComponentInfoList,
                  [](const STComponentInfo& a_stInfo) { return !a_stInfo.m_oComponent; });
}

// Both hooks receive the scaled time. Components that are disabled or inactive are skipped but
// stay registered.
void CScheduleManager::UpdateComponents(void (CComponent::*a_oHook)(float)) {
    // By index, since a hook may reset the loop.
    for (std::size_t i = 0; i < m_oComponentInfoList.size(); ++i) {
        CComponent* oComponent = m_oComponentInfoList[i].m_oComponent;
        if (oComponent && !oComponent->IsDestroy() && oComponent->IsEnabled() &&
            oComponent->GetObject()->IsActive()) {
            (oComponent->*a_oHook)(m_fDeltaTime);
        }
    }
}

void CScheduleManager::UpdateCallbackInfosState() {
    m_oCallbackInfoList = std::exchange(m_oAddCallbackInfoList, {});
    // Removals follow the swap because they are aimed at posts that waited for this batch and have
    // only now moved into it.
    for (const STCallbackInfo& stRemoval : std::exchange(m_oRemoveCallbackInfoList, {})) {
        CExtension::ExRemoveVal(m_oCallbackInfoList, [&](const STCallbackInfo& a_stInfo) {
            return a_stInfo.m_oKey == stRemoval.m_oKey;
        });
    }
}

void CScheduleManager::RunCallbacks() {
    // Held while the callbacks run. One that posts locks again on the same thread, so the lock
    // must be recursive; other threads wait until the batch ends.
    const std::lock_guard oLock(KCDefine::U_LOCK_OBJ_SCHEDULE_M_UPDATE);
    UpdateCallbackInfosState();
    // By index and by copy, since a callback may reset the queue.
    for (std::size_t i = 0; i < m_oCallbackInfoList.size(); ++i) {
        if (const CSharedAction oCallback = m_oCallbackInfoList[i].m_oCallback) {
            engine::Contain(oCallback);
        }
    }
    // Left full, the list would make IsInBatch report a running batch, and AddCallback would drop
    // later posts under these keys.
    m_oCallbackInfoList.clear();
}

bool CScheduleManager::IsInBatch(const std::string& a_oKey) const {
    return std::ranges::count(m_oCallbackInfoList, a_oKey, &STCallbackInfo::m_oKey) > 0;
}
