// The records that refer to things in a scene.
#pragma once

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

class CComponent;

// A component on the main loop or the navigation stack. The ID outlives the component.
struct STComponentInfo {
    int m_nID = 0;
    engine::Handle<CComponent> m_oComponent;

    bool operator==(const STComponentInfo& a_stRhs) const { return m_nID == a_stRhs.m_nID; }
};

// A touch responder and its animation.
struct STSequenceInfo {
    engine::Tween m_oSequence;
    engine::Handle<engine::Object> m_oObj;
};
