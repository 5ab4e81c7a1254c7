// The main loop: it updates the components that have registered, and runs the work that other threads post.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/callbacks.h"
#include "foundation/scene/scene_records.h"
#include "framework/core/singleton.h"

class CScheduleManager : public CSingleton<CScheduleManager> {
public:
    // This frame's times, clamped so that a stall does not make the game leap.
    float DeltaTime() const { return m_fDeltaTime; }
    float UnscaleDeltaTime() const { return m_fUnscaleDeltaTime; }

    // Both take effect at the start of the next frame's pass.
    void AddComponent(CComponent* a_oComponent);
    void RemoveComponent(CComponent* a_oComponent);

    // From any thread, through a reference that was taken on the main thread. The queue runs every 0.15 s of
    // real time. Dropped are a copy of an action that waits under the same key, and a post from inside a
    // batch that holds its key.
    void AddCallback(const std::string& a_oKey, CSharedAction a_oCallback);
    // The same for a result that must arrive: it is never dropped.
    void AddResultCallback(const std::string& a_oKey, CSharedAction a_oCallback);
    // From inside a batch that holds the key: drops the first post under it from the next batch.
    void RemoveCallback(const std::string& a_oKey);

    void AddTimer(CComponent* a_oComponent, float a_fDeltaTime, std::uint32_t a_nRepeatTimes,
                  CSharedAction a_oCallback, bool a_bIsRealtime = false);
    void AddRepeatTimer(CComponent* a_oComponent, float a_fDeltaTime, CSharedAction a_oCallback,
                        bool a_bIsRealtime = false);
    void RemoveTimer(CComponent* a_oComponent);
    // Every timer that was given a copy of this action.
    void RemoveTimer(const CSharedAction& a_oCallback);

    // Forgets every registration, for screens that start afresh while the app goes on. The callbacks that
    // wait stay, and run in their batches as before: a service's answer belongs to a flow that may outlive
    // the screens, and an answer for a screen that has gone is dropped by that screen's own guard.
    void ResetComponents();
    // Forgets every registration and every callback that waits, for the end of the app.
    void Reset();

private:
    void OnFrame() override;
    void OnAfterFrame() override;

    void OnReceiveScheduleCallback(CComponent* a_oSender) { RemoveComponent(a_oSender); }
    void UpdateComponentInfosState();
    void UpdateComponents(void (CComponent::*a_oHook)(float));
    void UpdateCallbackInfosState();
    void RunCallbacks();
    bool IsInBatch(const std::string& a_oKey) const;

    float m_fSkipTime = 0;
    float m_fDeltaTime = 0;
    float m_fUnscaleDeltaTime = 0;

    // Guarded by KCDefine::U_LOCK_OBJ_SCHEDULE_M_UPDATE. The first is the batch, and is empty unless it runs.
    std::vector<STCallbackInfo> m_oCallbackInfoList;
    std::vector<STCallbackInfo> m_oAddCallbackInfoList;
    std::vector<STCallbackInfo> m_oRemoveCallbackInfoList;

    std::vector<STComponentInfo> m_oComponentInfoList;
    std::vector<STComponentInfo> m_oAddComponentInfoList;
    std::vector<STComponentInfo> m_oRemoveComponentInfoList;
};
