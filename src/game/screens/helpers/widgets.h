// Setters for the framework's widgets. Each does nothing for null.
#pragma once

#include "foundation/scene/rendering.h"
#include "foundation/scene/widgets.h"
#include "framework/ui/dispatchers.h"
#include "framework/ui/touch_widgets.h"

namespace AccessExtension {

using CAccessExtension::ExIsValid;

// Switches the button along with its press scale and sounds.
inline void ExSetInteractable(engine::Button* a_oSender, bool a_bIsEnable) {
    if (auto* oSwitch = a_oSender ? a_oSender->GetObject()->GetInChildren<CTouchInteractable>() : nullptr) {
        oSwitch->SetInteractable(a_bIsEnable);
    }
}

inline void ExSetBeginCallback(CTouchDispatcher* a_oSender, CTouchDispatcher::PointerCallback a_oCallback) {
    if (a_oSender) {
        a_oSender->SetBeginCallback(std::move(a_oCallback));
    }
}

inline void ExSetMoveCallback(CTouchDispatcher* a_oSender, CTouchDispatcher::PointerCallback a_oCallback) {
    if (a_oSender) {
        a_oSender->SetMoveCallback(std::move(a_oCallback));
    }
}

inline void ExSetEndCallback(CTouchDispatcher* a_oSender, CTouchDispatcher::PointerCallback a_oCallback) {
    if (a_oSender) {
        a_oSender->SetEndCallback(std::move(a_oCallback));
    }
}

}  // namespace AccessExtension

namespace Extension {

// The callback hears of the effect's end, if the effect has an event dispatcher.
inline void ExPlay(engine::Particles* a_oSender, CEventDispatcher::ParticleCallback a_oCallback,
                   bool a_bIsRemoveChildren = true) {
    if (auto* oDispatcher = a_oSender ? a_oSender->GetObject()->GetInChildren<CEventDispatcher>() : nullptr) {
        oDispatcher->SetParticleEventCallback(std::move(a_oCallback));
    }
    CExtension::ExPlay(a_oSender, a_bIsRemoveChildren);
}

}  // namespace Extension
