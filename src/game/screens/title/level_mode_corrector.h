#pragma once

#include <string>

#include "framework/core/component.h"
#include "game/core/records/define/episode_enums.h"
#include "platform/ui/image.h"

// Shows a level's difficulty: the sprite beside the base path that has the mode's name.
class CLevelModeCorrector : public CComponent {
public:
    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;
    void OnBegin() override { SetImg(m_oBasePath); }

    void SetImg(const std::string& a_oBasePath);
    void SetLevelMode(ELevelMode a_eMode);
    virtual void ResetLevelMode() { SetImg(m_oBasePath); }

private:
    std::string m_oBasePath;
    ELevelMode m_eLevelMode = ELevelMode::NONE;
    engine::Handle<engine::Image> m_oImg;
};
