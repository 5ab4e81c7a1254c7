#pragma once

#include <string>

#include "foundation/define/file_paths.h"
#include "framework/core/singleton.h"
#include "framework/data/common/common_infos.h"

// Owns the settings. Whoever changes them saves them.
class CCommonGameInfoStorage : public CSingleton<CCommonGameInfoStorage> {
public:
    CCommonGameInfoStorage();

    CCommonGameInfo& GameInfo() { return m_oGameInfo; }

    // A missing file keeps the record as it is. So does a damaged one, which throws engine::Error.
    CCommonGameInfo& LoadGameInfo(const std::string& a_oFilePath = KCDefine::U_DATA_P_COMMON_GAME_INFO());
    // A failure is logged, and answered with false.
    bool SaveGameInfo(const std::string& a_oFilePath = KCDefine::U_DATA_P_COMMON_GAME_INFO());

private:
    CCommonGameInfo m_oGameInfo;
};
