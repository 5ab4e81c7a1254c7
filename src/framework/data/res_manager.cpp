/*
 * Caches assets in one dictionary for each type and fills it on demand through the loader
 * registered for that type. OnCreate registers the loaders, so it must run before a lookup can
 * load anything. Lookups end in DoGetRes, which returns the cached entry, even an empty one, or
 * runs the loader and stores its result. The atlas folders that LoadSpriteAtlas collects serve
 * only to word the message for a missing sprite.
 */
#include "framework/data/res_manager.h"

#include "foundation/values/collections.h"
#include "foundation/values/format.h"
#include "platform/audio/audio_source.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/render/font.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace {

// The fold over the comma makes one AddResCreator call for each type in the list.
template <class... T>
void AddPathLoaders(CResManager& a_oManager) {
    (a_oManager.AddResCreator<T>(engine::assets::Load<T>), ...);
}

}  // namespace

void CResManager::OnCreate() {
    CSingleton::OnCreate();
    AddResCreator<engine::Shader>(engine::Shader::Find);
    AddPathLoaders<engine::Font, engine::Sprite, engine::Texture, engine::Material, engine::AudioClip,
                   engine::TextAsset, engine::Template, engine::SpriteAtlas, engine::DataAsset>(*this);
    // Puts a ready sprite under the key "Sprite", so that a lookup of that key is answered from
    // the cache without a load.
    AddRes("Sprite", engine::Sprite::White());
}

std::shared_ptr<engine::TextAsset> CResManager::TakeTextAsset(const std::string& a_oKey,
                                                              std::string_view a_oExtension) {
    auto oText = FindRes<engine::TextAsset>(a_oKey);
    // Removed before the check, so that the empty entry of a failed load goes too and the next
    // call looks again.
    RemoveRes<engine::TextAsset>(a_oKey, true);
    if (!oText) {
        throw engine::Error(DescribeMissing(typeid(engine::TextAsset), a_oKey, {&a_oExtension, 1}));
    }
    return oText;
}

void CResManager::LoadSpriteAtlas(const std::string& a_oFilePath, bool a_bIsAutoLoadSprites) {
    // Throws when the atlas is missing, so no folder or sprite is recorded for it.
    const auto oAtlas = RequireRes<engine::SpriteAtlas>(a_oFilePath);
    CExtension::ExAddVal(m_oSpriteAtlasFolderList, oAtlas->Folder());
    if (a_bIsAutoLoadSprites) {
        for (const auto& oSprite : oAtlas->Sprites()) {
            AddRes(oSprite->Name(), oSprite);
        }
    }
}

void CResManager::Reset() {
    // The call empties the type's dictionary but keeps the type in the outer map, so this loop's
    // iterator stays valid.
    for (const auto& [oType, oResDict] : m_oResDictContainer) {
        DoRemoveResources(oType, true);
    }
}

void CResManager::ReportMissing(std::type_index a_oType, const std::string& a_oKey,
                                std::span<const std::string_view> a_oExtensions) {
    // emplace reports true only for a pair that is new to the set. A key that is removed and
    // missed again is therefore not logged a second time.
    if (m_oReportedMissingSet.emplace(a_oType, a_oKey).second) {
        engine::Log(engine::LogType::kError, DescribeMissing(a_oType, a_oKey, a_oExtensions));
    }
}

// A sprite's bare name may stand for a file in any atlas's folder, or for a file of that path.
std::string CResManager::DescribeMissing(std::type_index a_oType, const std::string& a_oKey,
                                         std::span<const std::string_view> a_oExtensions) const {
    if (a_oType != typeid(engine::Sprite) || a_oKey.find('/') != std::string::npos ||
        m_oSpriteAtlasFolderList.empty()) {
        return engine::assets::DescribeMissing(a_oKey, a_oExtensions);
    }
    const std::string_view oExtension = engine::Sprite::kExtensions[0];
    std::string oFiles;
    for (const std::string& oFolder : m_oSpriteAtlasFolderList) {
        // Each file ends in a comma and a space, which is why the format below has none before
        // "or". With folders A and B, key coin and extension .x, the text ends "there is no
        // A/coin.x, B/coin.x, or coin.x".
        oFiles += CFunc::Format("{0}/{1}{2}, ", oFolder, a_oKey, oExtension);
    }
    return CFunc::Format("{0}: no atlas holds this picture, and there is no {1}or {0}{2}", a_oKey, oFiles,
                         oExtension);
}

CResManager::Res CResManager::DoGetRes(std::type_index a_oType, const std::string& a_oKey,
                                       bool a_bIsAutoCreate) {
    auto& oResDict = m_oResDictContainer[a_oType];
    if (const auto oEntry = oResDict.find(a_oKey); oEntry != oResDict.end()) {
        return oEntry->second;
    }
    const auto oCreator = m_oResCreatorDict.find(a_oType);
    if (!a_bIsAutoCreate || oCreator == m_oResCreatorDict.end()) {
        throw engine::Error(a_oKey + ": this resource has not been loaded");
    }
    // The right side is evaluated first, so a loader that throws leaves no entry behind. A null
    // result is stored, and later calls get it back without loading.
    return oResDict[a_oKey] = oCreator->second(a_oKey);
}

void CResManager::DoAddRes(std::type_index a_oType, const std::string& a_oKey, Res a_oRes,
                           bool a_bIsReplace) {
    CExtension::ExAddVal(m_oResDictContainer[a_oType], a_oKey, std::move(a_oRes), a_bIsReplace);
}

void CResManager::DoRemoveRes(std::type_index a_oType, const std::string& a_oKey, bool a_bIsAutoUnload) {
    // An unknown key gives an empty node, and then nothing is unloaded.
    const auto oEntry = m_oResDictContainer[a_oType].extract(a_oKey);
    if (oEntry && a_bIsAutoUnload) {
        engine::assets::Unload(oEntry.mapped().get());
    }
}

void CResManager::DoRemoveResources(std::type_index a_oType, bool a_bIsAutoUnload) {
    // The dictionary is swapped for an empty one first, so the cache no longer offers these assets
    // while they are being unloaded.
    for (const auto& [oKey, oRes] : std::exchange(m_oResDictContainer[a_oType], {})) {
        if (a_bIsAutoUnload) {
            engine::assets::Unload(oRes.get());
        }
    }
}
