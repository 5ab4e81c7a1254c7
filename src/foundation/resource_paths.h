// Which resources exist, and where the variants of one for a language lie.
#pragma once

#include <string>
#include <string_view>

#include "foundation/values/text.h"
#include "platform/assets/text_asset.h"

namespace CAccess {

// An empty text is there too. Were it missing, a language's emptied table would put the player into English
// in silence; being there, it is refused by name when read.
template <class T>
bool IsExistsRes(std::string_view a_oFilePath, bool a_bIsAutoUnload = false) {
    const std::shared_ptr<T> oRes = engine::assets::Load<T>(a_oFilePath);
    const bool bIsExists = oRes != nullptr;
    if (bIsExists && a_bIsAutoUnload) {
        engine::assets::Unload(oRes.get());
    }
    return bIsExists;
}

}  // namespace CAccess

namespace CFactory {

// "Tables/Words" and "Korean" give "Tables/Words_Korean".
std::string MakeLocalizePath(std::string_view a_oBasePath, std::string_view a_oLanguage);

// The variant for the language, or for the country when the language is undetermined; the default path when
// there is no such resource.
template <class T = engine::TextAsset>
std::string MakeLocalizePath(std::string_view a_oBasePath, std::string_view a_oDefLocalizePath,
                             std::string_view a_oLanguage, std::string_view a_oCountryCode) {
    const bool bIsValidLanguage = CAccessExtension::ExIsValidLanguage(a_oLanguage);
    std::string oPath = MakeLocalizePath(a_oBasePath, bIsValidLanguage ? a_oLanguage : a_oCountryCode);
    return CAccess::IsExistsRes<T>(oPath, true) ? oPath : std::string(a_oDefLocalizePath);
}

}  // namespace CFactory
