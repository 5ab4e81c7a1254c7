#pragma once

#include <memory>
#include <string>

#include "framework/data/res_manager.h"
#include "platform/base/per_run.h"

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
        auto& [oInst, oFilePath] = Run();
        if (!oInst) {
            oInst = CResManager::Inst().GetScriptableObj<T>(oFilePath);
            if (!oInst) {
                engine::assets::FailMissing(oFilePath, engine::DataAsset::kExtensions);
            }
            oInst->OnCreate();
        }
        return *oInst;
    }

    // Once the asset is loaded, another path changes nothing.
    static T& Create(std::string a_oFilePath) {
        Run().m_oFilePath = std::move(a_oFilePath);
        return Inst();
    }

    virtual void Read(engine::Fields& /*a_oFields*/) {}
    // After Read: the place to work out what readers ask for.
    virtual void OnCreate() {}

private:
    // Both last for one run of the app.
    struct STRun {
        std::shared_ptr<T> m_tInst;
        std::string m_oFilePath;
    };
    static STRun& Run() { return engine::PerRun<STRun>(); }
};
