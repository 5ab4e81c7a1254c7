/*
 * Copies the records of three storages out as one set, moves such a set back in, and saves the
 * storages' records together. SavePlayerRecords writes what the storages hold at that moment, so a
 * changed copy has to be installed before it can be saved.
 */
#include "game/core/records/player_records.h"

#include <vector>

#include "foundation/define/file_paths.h"
#include "foundation/serialization/record_files.h"
#include "framework/data/common/common_user_info_storage.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"

STPlayerRecords STPlayerRecords::Copy() {
    return {CUserInfoStorage::Inst().UserInfo(), CGameInfoStorage::Inst().GameInfo(),
            CCommonUserInfoStorage::Inst().UserInfo()};
}

void STPlayerRecords::Install() && {
    // Assigning through the reference keeps the storage's own object in place, so references to it
    // see the new contents. The set is emptied by the moves and must not be installed twice.
    CUserInfoStorage::Inst().UserInfo() = std::move(m_oUserInfo);
    CGameInfoStorage::Inst().GameInfo() = std::move(m_oGameInfo);
    CCommonUserInfoStorage::Inst().UserInfo() = std::move(m_oCommonUserInfo);
}

bool Func::SavePlayerRecords(bool a_bIsWithGameInfo) {
    std::vector<engine::FileContent> oFiles{
        CFunc::SaveFileOf(KDefine::G_DATA_P_USER_INFO(), CUserInfoStorage::Inst().UserInfo()),
        CFunc::SaveFileOf(KCDefine::U_DATA_P_COMMON_USER_INFO(), CCommonUserInfoStorage::Inst().UserInfo())};
    if (a_bIsWithGameInfo) {
        oFiles.push_back(
            CFunc::SaveFileOf(KDefine::G_DATA_P_GAME_INFO(), CGameInfoStorage::Inst().GameInfo()));
    }
    return CFunc::TrySave([&] {
        // The list holds at least the user and common user files, so front() is valid.
        engine::MakeFolders(engine::FolderOf(oFiles.front().path));
        engine::WriteFilesTogether(oFiles);
    });
}
