/*
 * Turns the asset's lists of rows into dictionaries by unique ID and answers lookups from them.
 * Read fills the lists, OnCreate builds the dictionaries, and a load merges further rows from JSON
 * into the same dictionaries. Every lookup builds its key with the CFactory function that the
 * row's own Key() uses, so the two have to stay in step.
 */
#include "game/core/levels/episode_info_table.h"

#include "game/core/records/tables/json_table.h"

// In the asset a row is numbered by its position in the list, whatever its own ID.
template <class TRow>
static void AddByPosition(CEpisodeInfoTable::Dict<TRow>& a_oDict, const std::vector<TRow>& a_oList) {
    for (int i = 0; i < std::ssize(a_oList); ++i) {
        // The copy serves only to form the key. A row at position 2 with an ID of 7 is found under
        // ID 2, with its own stage and chapter, yet the stored row still says 7. Positions run
        // through the whole list and do not begin again for each stage.
        TRow stPlaced = a_oList[i];
        stPlaced.m_nID = i;
        a_oDict.try_emplace(stPlaced.Key(), a_oList[i]);
    }
}

void CEpisodeInfoTable::Read(engine::Fields& a_oFields) {
    JSONTable::ReadList(a_oFields, "levelInfoList", m_oLevelInfoList);
    JSONTable::ReadList(a_oFields, "stageInfoList", m_oStageInfoList);
    JSONTable::ReadList(a_oFields, "chapterInfoList", m_oChapterInfoList);
}

void CEpisodeInfoTable::OnCreate() {
    AddByPosition(m_oLevelInfoDict, m_oLevelInfoList);
    AddByPosition(m_oStageInfoDict, m_oStageInfoList);
    AddByPosition(m_oChapterInfoDict, m_oChapterInfoList);
}

CEpisodeInfoTable::Dicts CEpisodeInfoTable::LoadEpisodeInfos(const std::string& a_oFilePath) {
    JSONTable::ReadText(a_oFilePath,
                        [this](const std::string& a_oJSONStr) { DoLoadEpisodeInfos(a_oJSONStr); });
    // The tuple holds references, so the caller gets the table's own dictionaries and sees later
    // changes to them.
    return {m_oLevelInfoDict, m_oStageInfoDict, m_oChapterInfoDict};
}

CEpisodeInfoTable::Dicts CEpisodeInfoTable::DoLoadEpisodeInfos(const std::string& a_oJSONStr) {
    // Each section of the text goes to the dictionary of its own row type.
    JSONTable::ReadSections(a_oJSONStr, {{"Level", JSONTable::MergeInto(m_oLevelInfoDict)},
                                         {"Stage", JSONTable::MergeInto(m_oStageInfoDict)},
                                         {"Chapter", JSONTable::MergeInto(m_oChapterInfoDict)}});
    return {m_oLevelInfoDict, m_oStageInfoDict, m_oChapterInfoDict};
}

std::optional<STLevelInfo> CEpisodeInfoTable::TryGetLevelInfo(int a_nID, int a_nStageID,
                                                              int a_nChapterID) const {
    // All three IDs go into the key, so levels that share an ID in different stages stay apart.
    return JSONTable::Find(m_oLevelInfoDict, CFactory::MakeUniqueLevelID(a_nID, a_nStageID, a_nChapterID));
}

STLevelInfo CEpisodeInfoTable::GetLevelInfo(int a_nID, int a_nStageID, int a_nChapterID) const {
    // A caller that must know whether the row exists should use TryGetLevelInfo, as the invalid
    // row is an ordinary value.
    return TryGetLevelInfo(a_nID, a_nStageID, a_nChapterID).value_or(KDefine::G_INVALID_LEVEL_INFO);
}

std::optional<STStageInfo> CEpisodeInfoTable::TryGetStageInfo(int a_nID, int a_nChapterID) const {
    return JSONTable::Find(m_oStageInfoDict, CFactory::MakeUniqueStageID(a_nID, a_nChapterID));
}

STStageInfo CEpisodeInfoTable::GetStageInfo(int a_nID, int a_nChapterID) const {
    return TryGetStageInfo(a_nID, a_nChapterID).value_or(KDefine::G_INVALID_STAGE_INFO);
}

std::optional<STChapterInfo> CEpisodeInfoTable::TryGetChapterInfo(int a_nID) const {
    return JSONTable::Find(m_oChapterInfoDict, CFactory::MakeUniqueChapterID(a_nID));
}

STChapterInfo CEpisodeInfoTable::GetChapterInfo(int a_nID) const {
    return TryGetChapterInfo(a_nID).value_or(KDefine::G_INVALID_CHAPTER_INFO);
}
