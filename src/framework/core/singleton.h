#pragma once

#include <string>
#include <typeinfo>

#include "framework/core/component.h"
#include "platform/scene/object.h"

std::string GetClassName(const std::type_info& a_oType);

// A manager that exists once: made on first use, on an object that is named after its class and outlives
// every scene. An override of OnCreate calls this class's first.
template <class T>
class CSingleton : public CComponent {
public:
    static T& Inst() {
        if (!m_tInst) {
            engine::Object* oObj = engine::Object::Create(GetClassName(typeid(T)));
            try {
                m_tInst = oObj->template Add<T>();
            } catch (...) {
                m_tInst = nullptr;
                engine::Discard(oObj);
                throw;
            }
        }
        return *m_tInst;
    }

    static T& Create() { return Inst(); }

    void OnCreate() override {
        m_tInst = static_cast<T*>(this);
        engine::KeepAcrossScenes(GetObject());
    }

private:
    static inline engine::Handle<T> m_tInst;
};
