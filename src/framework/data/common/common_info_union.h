// For writing and reading a common record through a pointer to its base.
#pragma once

#include "foundation/serialization/slots.h"
#include "framework/data/common/common_infos.h"

template <>
struct STUnion<CCommonBaseInfo>
    : STUnionCases<CCommonBaseInfo, CCommonAppInfo, CCommonUserInfo, CCommonGameInfo> {
    static constexpr const char* NAME = "CCommonBaseInfo";
};
