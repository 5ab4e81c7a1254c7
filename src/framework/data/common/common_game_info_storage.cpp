/*
 * Holds the settings record, starting from first-run values that a saved file replaces as a whole
 * when LoadGameInfo finds one.
 */
#include "framework/data/common/common_game_info_storage.h"

#include "foundation/serialization/record_files.h"

// Vibration and notifications start disabled, and both volumes start at 1. A load does not merge
// these values into what it read.
CCommonGameInfoStorage::CCommonGameInfoStorage() {
    m_oGameInfo.SetIsDisableVibrate(true);
    m_oGameInfo.SetIsDisableNoti(true);
    m_oGameInfo.SetBGSndVolume(1);
    m_oGameInfo.SetFXSndsVolume(1);
}

CCommonGameInfo& CCommonGameInfoStorage::LoadGameInfo(const std::string& a_oFilePath) {
    if (engine::FileExists(a_oFilePath)) {
        m_oGameInfo = CFunc::ReadMsgPackObj<CCommonGameInfo>(a_oFilePath);
    }
    return m_oGameInfo;
}

bool CCommonGameInfoStorage::SaveGameInfo(const std::string& a_oFilePath) {
    return CFunc::TryWriteMsgPackObj(a_oFilePath, m_oGameInfo);
}
