/*
 * Declares a table that holds its rows twice: as lists in the asset's order, and as dictionaries
 * by unique ID. The lists are only the source from which OnCreate fills the dictionaries; lookups
 * and JSON loads work on the dictionaries alone. Lookups return copies, while the accessors and
 * Dicts give references through which the table itself can be changed.
 */
#pragma once

#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "foundation/define/resources.h"
#include "framework/core/scriptable_obj.h"
#include "game/core/levels/episode_infos.h"

namespace KDefine {

// Positions in CEpisodeInfoTable::Dicts.
inline constexpr int G_IDX_EPISODE_IT_LEVEL = 0;
// These numbers follow the order of the types in Dicts, so std::get with 1 gives the stages.
// Change both together.
inline constexpr int G_IDX_EPISODE_IT_STAGE = 1;
inline constexpr int G_IDX_EPISODE_IT_CHAPTER = 2;

}  // namespace KDefine

// The rows of all levels, stages and chapters, by unique ID.
class CEpisodeInfoTable : public CScriptableObj<CEpisodeInfoTable> {
public:
    // The map is unordered, so code that lists the rows must not count on their order.
    template <class T>
    using Dict = std::unordered_map<std::int64_t, T>;
    using Dicts = std::tuple<Dict<STLevelInfo>&, Dict<STStageInfo>&, Dict<STChapterInfo>&>;

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // Both merge the JSON text over the asset's rows.
    Dicts LoadEpisodeInfos(const std::string& a_oFilePath = KCDefine::U_TABLE_P_G_EPISODE_INFO);
    // Takes text that is already in memory; LoadEpisodeInfos passes the file's text through it.
    Dicts DoLoadEpisodeInfos(const std::string& a_oJSONStr);

    Dict<STLevelInfo>& LevelInfoDict() { return m_oLevelInfoDict; }
    Dict<STStageInfo>& StageInfoDict() { return m_oStageInfoDict; }
    Dict<STChapterInfo>& ChapterInfoDict() { return m_oChapterInfoDict; }

    // Where TryGet finds nothing, Get gives the invalid row.
    std::optional<STLevelInfo> TryGetLevelInfo(int a_nID, int a_nStageID, int a_nChapterID) const;
    STLevelInfo GetLevelInfo(int a_nID, int a_nStageID, int a_nChapterID) const;

    std::optional<STStageInfo> TryGetStageInfo(int a_nID, int a_nChapterID) const;
    STStageInfo GetStageInfo(int a_nID, int a_nChapterID) const;

    std::optional<STChapterInfo> TryGetChapterInfo(int a_nID) const;
    STChapterInfo GetChapterInfo(int a_nID) const;

private:
    // The order matters, because a row's position becomes the ID in its key.
    std::vector<STLevelInfo> m_oLevelInfoList;
    std::vector<STStageInfo> m_oStageInfoList;
    std::vector<STChapterInfo> m_oChapterInfoList;

    Dict<STLevelInfo> m_oLevelInfoDict;
    Dict<STStageInfo> m_oStageInfoDict;
    Dict<STChapterInfo> m_oChapterInfoDict;
};
