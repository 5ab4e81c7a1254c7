/*
 * Chooses a text with its font, or a sprite, for the player's language. The setters store their
 * value and run the setup at once; before the component has been created the setup does nothing,
 * and OnBegin runs it later with what was stored.
 */
#include "framework/ui/localizers.h"

#include "foundation/resource_paths.h"
#include "framework/core/scene_manager.h"
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/res_manager.h"
#include "framework/data/tables/str_table.h"
#include "platform/assets/fields.h"
#include "platform/assets/required.h"
#include "platform/render/font.h"

void CTextLocalizer::Read(engine::Fields& a_oFields) {
    a_oFields.Read("key", m_oKey);
    a_oFields.Read("thaiFontPath", m_oThaiFontPath);
}

void CTextLocalizer::OnCreate() {
    m_oText = engine::RequireComponent<engine::Text>(*GetObject());
    m_oThaiFont = CResManager::Inst().GetRes<engine::Font>(m_oThaiFontPath);
    // Kept before SetupStr can put the Thai font in, so that a later text in another script gets
    // the template's font back.
    m_oOriginFont = m_oText->GetFont();
}

void CTextLocalizer::SetStr(std::string a_oKey) {
    m_oKey = std::move(a_oKey);
    SetupStr();
}

void CTextLocalizer::SetThaiFont(const std::string& a_oFontPath) {
    m_oThaiFontPath = a_oFontPath;
    m_oThaiFont = CResManager::Inst().GetRes<engine::Font>(a_oFontPath);
    SetupStr();
}

void CTextLocalizer::SetOriginFont(const std::string& a_oFontPath) {
    m_oOriginFont = CResManager::Inst().GetRes<engine::Font>(a_oFontPath);
    SetupStr();
}

void CTextLocalizer::SetupStr() {
    // One that has never been active has no text yet, and comes here again when it begins. Before the init
    // scene has loaded the string tables, only a scene that the app woke in is up, and the boot loads it
    // anew at its end.
    if (m_oText && CSceneManager::IsInit()) {
        m_oText->SetText(CStrTable::Inst().GetStr(m_oKey));
        // The text found decides, not the player's language, so a Thai string gets the Thai font
        // under any setting.
        m_oText->SetFont(engine::IsThai(m_oText->GetText()) ? m_oThaiFont : m_oOriginFont);
    }
}

void CImgLocalizer::Read(engine::Fields& a_oFields) {
    a_oFields.Read("basePath", m_oBasePath);
}

void CImgLocalizer::OnCreate() {
    m_oImg = engine::RequireComponent<engine::Image>(*GetObject());
    // Read once. Later setups use these copies until the longer SetImg replaces them.
    m_oLanguage = engine::NameOf(CCommonAppInfoStorage::Inst().AppInfo().Language());
    m_oCountryCode = CCommonAppInfoStorage::Inst().CountryCode();
}

void CImgLocalizer::SetImg(std::string a_oBasePath) {
    m_oBasePath = std::move(a_oBasePath);
    SetupImg();
}

void CImgLocalizer::SetImg(std::string a_oBasePath, std::string a_oLanguage, std::string a_oCountryCode) {
    m_oLanguage = std::move(a_oLanguage);
    m_oCountryCode = std::move(a_oCountryCode);
    // Comes last because it loads the sprite, for which the new language and country must already
    // be stored.
    SetImg(std::move(a_oBasePath));
}

void CImgLocalizer::SetupImg() {
    if (m_oImg) {
        // The inner call makes the English path, such as "Title_English", which the outer one
        // takes as its fallback.
        const std::string oPath = CFactory::MakeLocalizePath<engine::Sprite>(
            m_oBasePath, CFactory::MakeLocalizePath(m_oBasePath, "English"), m_oLanguage, m_oCountryCode);
        m_oImg->SetSprite(CResManager::Inst().GetRes<engine::Sprite>(oPath));
    }
}
