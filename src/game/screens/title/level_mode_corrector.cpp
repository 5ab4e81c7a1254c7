/*
 * Picks a sprite by putting the name of the level mode in place of the file name in a base path,
 * once at the start and again when the path or mode is set.
 */
#include "game/screens/title/level_mode_corrector.h"

#include "foundation/scene/widgets.h"
#include "foundation/values/text.h"
#include "framework/data/res_manager.h"
#include "framework/data/tables/str_table.h"
#include "platform/assets/fields.h"

void CLevelModeCorrector::Read(engine::Fields& a_oFields) {
    a_oFields.Read("basePath", m_oBasePath);
    a_oFields.Read("levelMode", m_eLevelMode);
}

void CLevelModeCorrector::OnCreate() {
    m_oImg = CExtension::ExGetComponent<engine::Image>(GetObject());
}

void CLevelModeCorrector::SetImg(const std::string& a_oBasePath) {
    // Kept so that a later SetLevelMode can build its path from the same base.
    m_oBasePath = a_oBasePath;
    const std::string oImgPath =
        CAccessExtension::ExGetReplaceFileNamePath(m_oBasePath, CStrTable::Inst().GetEnumStr(m_eLevelMode));
    CExtension::ExSetSprite(m_oImg, CResManager::Inst().GetRes<engine::Sprite>(oImgPath));
}

void CLevelModeCorrector::SetLevelMode(ELevelMode a_eMode) {
    m_eLevelMode = a_eMode;
    ResetLevelMode();
}
