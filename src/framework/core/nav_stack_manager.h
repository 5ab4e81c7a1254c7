#pragma once

#include <vector>

#include "foundation/scene/scene_records.h"
#include "framework/core/singleton.h"

// What is modal, in the order it opened: the root scene's manager, then popups and blocking layers. The back
// key goes to the top entry.
class CNavStackManager : public CSingleton<CNavStackManager> {
public:
    // Sends it TOP.
    void AddComponent(CComponent* a_oComponent);
    // Sends REMOVE to it and to all above it, takes them off, and sends TOP to what is then on top.
    void RemoveComponent(CComponent* a_oComponent);
    // Takes off just this entry: what opened above it stays, and hears nothing.
    void RemoveComponentOnly(CComponent* a_oComponent);

    void SendNavStackEvent(ENavStackEvent a_eEvent);

    // Empties the stack without any event.
    void Reset() { m_oComponentInfoList.clear(); }

private:
    void OnReceiveNavStackCallback(CComponent* a_oSender) { RemoveComponent(a_oSender); }
    std::vector<STComponentInfo>::iterator Find(const CComponent* a_oComponent);

    std::vector<STComponentInfo> m_oComponentInfoList;
};
