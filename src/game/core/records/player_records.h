// What the player owns and has cleared lies in three records. A step that changes more than one of them saves
// them as one change, so that a kill or a failure leaves their files all as they were or all as they are now.
// Each file holds the bytes that its record's own save writes.
#pragma once

#include "framework/data/common/common_infos.h"
#include "game/core/records/game_info.h"
#include "game/core/records/user_info.h"

struct STPlayerRecords {
    CUserInfo m_oUserInfo;
    CGameInfo m_oGameInfo;
    CCommonUserInfo m_oCommonUserInfo;

    // A copy of the storages' records.
    static STPlayerRecords Copy();

    // In place of the storages' records.
    void Install() &&;
};

namespace Func {

// The user and common user records, with the progress record when asked, as one change. A failure is logged
// and answered with false; the records in memory stay as they are.
bool SavePlayerRecords(bool a_bIsWithGameInfo = false);

}  // namespace Func
