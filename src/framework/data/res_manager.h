#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/core/singleton.h"
#include "platform/assets/data_asset.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/base/error.h"

// The game's assets by type and key. A key is a resource path, or the name of a sprite in a loaded atlas. A
// load that finds nothing is remembered too, until the key is removed.
class CResManager : public CSingleton<CResManager> {
public:
    using Res = std::shared_ptr<engine::Asset>;

    void OnCreate() override;

    // Null when there is no such asset. The game goes on without it, so a load that finds nothing is logged
    // as an error that names it, once for each key; an entry that was cached empty is not. Without loading, a
    // key that is not cached is an error.
    template <class T>
    std::shared_ptr<T> GetRes(const std::string& a_oKey, bool a_bIsAutoCreate = true) {
        const bool bIsCached = m_oResDictContainer[typeid(T)].contains(a_oKey);
        auto oRes = FindRes<T>(a_oKey, a_bIsAutoCreate);
        if (!oRes && !bIsCached) {
            ReportMissing(typeid(T), a_oKey, Extensions<T>());
        }
        return oRes;
    }

    // Like GetRes, but a missing asset is thrown as an error that names it, for the caller to stop at.
    template <class T>
    std::shared_ptr<T> RequireRes(const std::string& a_oKey) {
        auto oRes = FindRes<T>(a_oKey);
        if (!oRes) {
            throw engine::Error(DescribeMissing(typeid(T), a_oKey, Extensions<T>()));
        }
        return oRes;
    }

    // A text that is read once: it is released again, whether it was there or not. A missing one is thrown as
    // an error that names it, with the extension that its reader expects.
    std::shared_ptr<engine::TextAsset> TakeTextAsset(const std::string& a_oKey,
                                                     std::string_view a_oExtension);

    // A T with the fields of that configuration asset, or null for the caller to name.
    template <class T>
    std::shared_ptr<T> GetScriptableObj(const std::string& a_oKey, bool a_bIsAutoCreate = true) {
        const auto oData = FindRes<engine::DataAsset>(a_oKey, a_bIsAutoCreate);
        if (!oData) {
            return nullptr;
        }
        auto oObj = std::make_shared<T>();
        oData->Read([&](engine::Fields& a_oFields) { oObj->Read(a_oFields); });
        return oObj;
    }

    template <class T>
    void AddRes(const std::string& a_oKey, std::shared_ptr<T> a_tRes, bool a_bIsReplace = false) {
        DoAddRes(typeid(T), a_oKey, std::move(a_tRes), a_bIsReplace);
    }

    template <class T>
    void RemoveRes(const std::string& a_oKey, bool a_bIsAutoUnload = false) {
        DoRemoveRes(typeid(T), a_oKey, a_bIsAutoUnload);
    }

    template <class T>
    void RemoveResources(bool a_bIsAutoUnload = false) {
        DoRemoveResources(typeid(T), a_bIsAutoUnload);
    }

    template <class T>
    void AddResCreator(std::function<std::shared_ptr<T>(const std::string&)> a_oCreator,
                       bool a_bIsReplace = false) {
        if (a_bIsReplace || !m_oResCreatorDict.contains(typeid(T))) {
            m_oResCreatorDict[typeid(T)] = std::move(a_oCreator);
        }
    }

    template <class T>
    void RemoveResCreator() {
        m_oResCreatorDict.erase(typeid(T));
    }

    // Every asset of the type below the folder, each cached under its own name.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadResources(const std::string& a_oFilePath) {
        auto oResList = engine::assets::LoadAll<T>(a_oFilePath);
        for (const auto& oRes : oResList) {
            AddRes(oRes->Name(), oRes);
        }
        return oResList;
    }

    void LoadSpriteAtlas(const std::string& a_oFilePath, bool a_bIsAutoLoadSprites = true);

    // Unloads everything; the loaders stay.
    void Reset();

private:
    // What a key is looked for with; none for a kind that is not read from files.
    template <class T>
    static constexpr std::span<const std::string_view> Extensions() {
        if constexpr (requires { std::size(T::kExtensions); }) {
            return T::kExtensions;
        }
        return {};
    }

    // GetRes without a word about a miss.
    template <class T>
    std::shared_ptr<T> FindRes(const std::string& a_oKey, bool a_bIsAutoCreate = true) {
        return std::static_pointer_cast<T>(DoGetRes(typeid(T), a_oKey, a_bIsAutoCreate));
    }

    void ReportMissing(std::type_index a_oType, const std::string& a_oKey,
                       std::span<const std::string_view> a_oExtensions);
    std::string DescribeMissing(std::type_index a_oType, const std::string& a_oKey,
                                std::span<const std::string_view> a_oExtensions) const;

    Res DoGetRes(std::type_index a_oType, const std::string& a_oKey, bool a_bIsAutoCreate);
    void DoAddRes(std::type_index a_oType, const std::string& a_oKey, Res a_oRes, bool a_bIsReplace);
    void DoRemoveRes(std::type_index a_oType, const std::string& a_oKey, bool a_bIsAutoUnload);
    void DoRemoveResources(std::type_index a_oType, bool a_bIsAutoUnload);

    std::map<std::type_index, std::unordered_map<std::string, Res>> m_oResDictContainer;
    std::map<std::type_index, std::function<Res(const std::string&)>> m_oResCreatorDict;
    // Where the loaded atlases' sprites lie, for naming the files that a sprite's name may stand for.
    std::vector<std::string> m_oSpriteAtlasFolderList;
    std::set<std::pair<std::type_index, std::string>> m_oReportedMissingSet;
};
