// Levels, stages and chapters share one 64-bit ID space: chapter, stage and level are decimal fields.
#pragma once

#include <cstdint>

#include "foundation/records.h"

namespace KCDefine {

// Leaves four digits for the level, 0 to 9,999, and with the next constant three for the stage, 0
// to 999. A larger number would run into the field above.
inline constexpr std::int64_t B_UNIT_IDS_PER_STAGE = 10'000;
inline constexpr std::int64_t B_UNIT_IDS_PER_CHAPTER = 10'000'000;

}  // namespace KCDefine

namespace CFactory {

constexpr STIDInfo MakeIDInfo(int a_nID, int a_nStageID = 0, int a_nChapterID = 0) {
    return {a_nID, a_nStageID, a_nChapterID};
}

// The 64-bit constant widens the product; in 32-bit int it would overflow from chapter 215 on.
constexpr std::int64_t MakeUniqueChapterID(int a_nID) {
    return a_nID * KCDefine::B_UNIT_IDS_PER_CHAPTER;
}

constexpr std::int64_t MakeUniqueStageID(int a_nID, int a_nChapterID) {
    return MakeUniqueChapterID(a_nChapterID) + a_nID * KCDefine::B_UNIT_IDS_PER_STAGE;
}

// Level 12 of stage 3 in chapter 2 is 20,000,000 + 30,000 + 12 = 20,030,012.
constexpr std::int64_t MakeUniqueLevelID(int a_nID, int a_nStageID, int a_nChapterID) {
    return MakeUniqueStageID(a_nStageID, a_nChapterID) + a_nID;
}

}  // namespace CFactory

namespace CExtension {

constexpr int ExUniqueLevelIDToID(std::int64_t a_nSender) {
    return static_cast<int>(a_nSender % KCDefine::B_UNIT_IDS_PER_STAGE);
}

// The remainder drops the chapter and the division drops the level: 20,030,012 leaves 30,012, then
// 3.
constexpr int ExUniqueLevelIDToStageID(std::int64_t a_nSender) {
    return static_cast<int>(a_nSender % KCDefine::B_UNIT_IDS_PER_CHAPTER / KCDefine::B_UNIT_IDS_PER_STAGE);
}

constexpr int ExUniqueLevelIDToChapterID(std::int64_t a_nSender) {
    return static_cast<int>(a_nSender / KCDefine::B_UNIT_IDS_PER_CHAPTER);
}

}  // namespace CExtension
