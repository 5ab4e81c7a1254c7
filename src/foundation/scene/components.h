// Adding, removing and switching components. Each does nothing for null; where it takes an object, it acts on
// the first component of the type on or below it.
#pragma once

#include "foundation/scene/search.h"

namespace CExtension {

// The object's own, if it has one already.
template <class T>
T* ExAddComponent(engine::Object* a_oSender) {
    if (!a_oSender) {
        return nullptr;
    }
    T* oComponent = a_oSender->Get<T>();
    return oComponent ? oComponent : a_oSender->Add<T>();
}

template <class T>
void ExRemoveComponent(engine::Object* a_oSender) {
    engine::Destroy(ExGetComponent<T>(a_oSender));
}

inline void ExSetEnable(engine::Component* a_oSender, bool a_bIsEnable) {
    if (a_oSender) {
        a_oSender->SetEnabled(a_bIsEnable);
    }
}

template <class T>
void ExSetEnableComponent(engine::Object* a_oSender, bool a_bIsEnable) {
    ExSetEnable(ExGetComponent<T>(a_oSender), a_bIsEnable);
}

}  // namespace CExtension
