#pragma once

#include <memory>
#include <string>

#include "framework/data/res_manager.h"

namespace engine {
class Fields;
}

// A read-only configuration asset, loaded on first use from the path that Create gave. A missing or malformed
// file is an error that names it.
template <class T>
class CScriptableObj {
public:
    virtual ~CScriptableObj() = default;

    static T& Inst() {
        if (!m_tInst) {
            m_tInst = CResManager::Inst().GetScriptableObj<T>(m_oFilePath);
            if (!m_tInst) {
                engine::assets::FailMissing(m_oFilePath, ".json");
            }
            m_tInst->OnCreate();
        }
        return *m_tInst;
    }

    // Once the asset is loaded, another path changes nothing.
    static T& Create(std::string a_oFilePath) {
        m_oFilePath = std::move(a_oFilePath);
        return Inst();
    }

    virtual void Read(engine::Fields& /*a_oFields*/) {}
    // After Read: the place to work out what readers ask for.
    virtual void OnCreate() {}

private:
    static inline std::shared_ptr<T> m_tInst;
    static inline std::string m_oFilePath;
};
