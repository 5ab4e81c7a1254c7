// For writing and reading a game record through a pointer to its base.
#pragma once

#include "foundation/serialization/slots.h"
#include "game/core/levels/level_info.h"
#include "game/core/records/app_info.h"
#include "game/core/records/game_info.h"
#include "game/core/records/user_info.h"

template <>
struct STUnion<CBaseInfo>
    : STUnionCases<CBaseInfo, CAppInfo, CUserInfo, CGameInfo, CClearInfo, CCellInfo, CLevelInfo> {
    static constexpr const char* NAME = "CBaseInfo";
};
