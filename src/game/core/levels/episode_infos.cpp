/*
 * Builds level, stage and chapter rows from JSON rows. Each FromRow first has
 * STEpisodeInfo::FromRow read the common part and then adds the fields of its own type. The
 * targets lie in numbered pairs of columns, which ReadTargets gathers into a map.
 */
#include "game/core/levels/episode_infos.h"

#include "foundation/values/collections.h"
#include "game/core/records/define/limits.h"
#include "game/core/records/tables/json_table.h"

static std::map<ETargetKinds, int> ReadTargets(const CJSONRow& a_oRow, const char* a_oKindsName,
                                               const char* a_oNumName, int a_nNumKinds) {
    std::map<ETargetKinds, int> oTargets;
    // Reads a fixed number of pairs, counted from 0: for a_nNumKinds of 2 these are pairs 0 and 1.
    // Kinds and number of a pair share the same index.
    for (int i = 0; i < a_nNumKinds; ++i) {
        // The first pair of a kind stands. If two pairs name the same kind with 5 and then 3, the
        // map keeps 5.
        oTargets.try_emplace(a_oRow.GetEnum<ETargetKinds>(CJSONRow::MakeKey(a_oKindsName, i)),
                             a_oRow.GetInt(CJSONRow::MakeKey(a_oNumName, i)));
    }
    return oTargets;
}

STEpisodeInfo STEpisodeInfo::FromRow(const CJSONRow& a_oRow) {
    // Designated initialisers must follow the order in which the struct declares its fields, so
    // moving a field there means moving it here.
    return {
        .m_oName = a_oRow.GetStr("Name"),
        .m_oDesc = a_oRow.GetStr("Desc"),
        .m_nID = a_oRow.GetInt("ID"),
        .m_eRewardKinds = a_oRow.GetEnum<ERewardKinds>("RewardKinds"),
        .m_eTutorialKinds = a_oRow.GetEnum<ETutorialKinds>("TutorialKinds"),
        .m_oNumTargetsDict =
            ReadTargets(a_oRow, "TargetKinds", "NumTargets", KDefine::G_MAX_NUM_TARGET_KINDS),
        .m_oUnlockNumTargetsDict = ReadTargets(a_oRow, "UnlockTargetKinds", "UnlockNumTargets",
                                               KDefine::G_MAX_NUM_UNLOCK_TARGET_KINDS),
    };
}

int STEpisodeInfo::GetNumTargets(ETargetKinds a_eTargetKinds) const {
    return CAccessExtension::ExGetVal(m_oNumTargetsDict, a_eTargetKinds, 0);
}

int STEpisodeInfo::GetUnlockNumTargets(ETargetKinds a_eTargetKinds) const {
    return CAccessExtension::ExGetVal(m_oUnlockNumTargetsDict, a_eTargetKinds, 0);
}

STLevelInfo STLevelInfo::FromRow(const CJSONRow& a_oRow) {
    // The values are matched by position: the base, then the fields as declared. Stage and chapter
    // are both int, so swapping them in the struct would still compile and mix up the two.
    return {STEpisodeInfo::FromRow(a_oRow), a_oRow.GetInt("StageID"), a_oRow.GetInt("ChapterID"),
            a_oRow.GetEnum<ELevelMode>("LevelMode"), a_oRow.GetEnum<ELevelKinds>("LevelKinds")};
}

STStageInfo STStageInfo::FromRow(const CJSONRow& a_oRow) {
    return {STEpisodeInfo::FromRow(a_oRow), a_oRow.GetInt("ChapterID"),
            a_oRow.GetEnum<EStageKinds>("StageKinds")};
}

STChapterInfo STChapterInfo::FromRow(const CJSONRow& a_oRow) {
    return {STEpisodeInfo::FromRow(a_oRow), a_oRow.GetEnum<EChapterKinds>("ChapterKinds")};
}
