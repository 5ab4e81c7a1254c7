// Bags for carrying the game's containers in one record.
#pragma once

#include "foundation/serialization/slots.h"
#include "game/core/levels/level_info_table.h"

struct STTypeWrapper {
    std::vector<std::int64_t> m_oLevelIDList;
    CLevelInfoTable::NumLevelInfos m_oNumLevelInfosDictContainer;
    CLevelInfoTable::LevelInfos m_oLevelInfoDictContainer;

    void DescribeSlots(CSlots& a_oSlots) {
        a_oSlots(51, m_oLevelIDList);
        a_oSlots(161, m_oNumLevelInfosDictContainer);
        a_oSlots(162, m_oLevelInfoDictContainer);
    }
};

namespace Pipeloom {

struct STEngineTypeWrapper {
    void DescribeSlots(CSlots& /*a_oSlots*/) {}
};

}  // namespace Pipeloom
