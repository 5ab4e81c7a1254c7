// What the menus know of a level, stage or chapter without opening a level file.
#pragma once

#include <map>
#include <string>

#include "foundation/values/unique_ids.h"
#include "game/core/records/define/episode_enums.h"
#include "game/core/records/define/goods_enums.h"

// A declaration is enough here, since the structs only take the row by reference.
class CJSONRow;

// What the three have in common.
struct STEpisodeInfo {
    std::string m_oName;
    std::string m_oDesc;
    // Counts within the parent: a level's within its stage, a stage's within its chapter. Only
    // Key() tells rows of different parents apart.
    int m_nID = 0;
    ERewardKinds m_eRewardKinds = ERewardKinds::NONE;
    ETutorialKinds m_eTutorialKinds = ETutorialKinds::NONE;
    // One number for each kind, so a kind cannot be listed twice with different numbers.
    std::map<ETargetKinds, int> m_oNumTargetsDict;
    std::map<ETargetKinds, int> m_oUnlockNumTargetsDict;

    // Reads the common part only; the derived types build their base with it.
    static STEpisodeInfo FromRow(const CJSONRow& a_oRow);

    // 0 when there is no such target.
    int GetNumTargets(ETargetKinds a_eTargetKinds) const;
    int GetUnlockNumTargets(ETargetKinds a_eTargetKinds) const;
};

// This and the two structs below stay aggregates, as their FromRow fills them with a braced list.
// A constructor added here would break that.
struct STLevelInfo : STEpisodeInfo {
    int m_nStageID = 0;
    int m_nChapterID = 0;
    ELevelMode m_eLevelMode = ELevelMode::NONE;
    ELevelKinds m_eLevelKinds = ELevelKinds::NONE;

    static STLevelInfo FromRow(const CJSONRow& a_oRow);
    // Worked out anew at each call. Changing an ID after the row is in a dictionary changes this
    // key, but not the place where the row is stored.
    std::int64_t Key() const { return CFactory::MakeUniqueLevelID(m_nID, m_nStageID, m_nChapterID); }
};

struct STStageInfo : STEpisodeInfo {
    // The stage's own ID is m_nID of the base, so only the parent's is added.
    int m_nChapterID = 0;
    EStageKinds m_eStageKinds = EStageKinds::NONE;

    static STStageInfo FromRow(const CJSONRow& a_oRow);
    std::int64_t Key() const { return CFactory::MakeUniqueStageID(m_nID, m_nChapterID); }
};

struct STChapterInfo : STEpisodeInfo {
    EChapterKinds m_eChapterKinds = EChapterKinds::NONE;

    static STChapterInfo FromRow(const CJSONRow& a_oRow);
    std::int64_t Key() const { return CFactory::MakeUniqueChapterID(m_nID); }
};

namespace KDefine {

// These equal a default row: ID 0, no names and kinds of NONE. An ID of 0 therefore does not show
// that a row was found.
inline const STLevelInfo G_INVALID_LEVEL_INFO{};
inline const STStageInfo G_INVALID_STAGE_INFO{};
inline const STChapterInfo G_INVALID_CHAPTER_INFO{};

}  // namespace KDefine
