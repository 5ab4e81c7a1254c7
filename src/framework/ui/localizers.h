// Localizers put a template into the player's language without code. Each acts when its object begins, on
// the first text or image on or below it.
#pragma once

#include <string>

#include "foundation/define/resources.h"
#include "framework/core/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class CTextLocalizer : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override { SetupStr(); }

    void SetStr(std::string a_oKey);
    void SetThaiFont(const std::string& a_oFontPath);
    void SetOriginFont(const std::string& a_oFontPath);
    // For when the string table has changed.
    virtual void ResetLocalize() { SetupStr(); }

private:
    void SetupStr();

    std::string m_oKey;
    std::string m_oThaiFontPath = KCDefine::U_FONT_P_G_THAI;
    std::shared_ptr<engine::Font> m_oThaiFont;
    std::shared_ptr<engine::Font> m_oOriginFont;
    engine::Handle<engine::Text> m_oText;
};

// Shows "<base path>_<language>", or "_<country>" when the language is unknown, or else "_English".
class CImgLocalizer : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override { SetupImg(); }

    void SetImg(std::string a_oBasePath);
    void SetImg(std::string a_oBasePath, std::string a_oLanguage, std::string a_oCountryCode);
    virtual void ResetLocalize() { SetupImg(); }

private:
    void SetupImg();

    std::string m_oBasePath;
    std::string m_oLanguage;
    std::string m_oCountryCode;
    engine::Handle<engine::Image> m_oImg;
};
