/*
 * Counts the levels of each stage from an index of unique IDs, and reads single level files on
 * request. LoadLevelInfos has to run before the counts are asked for, as GetListed throws for a
 * chapter or stage that has no entry. Loading a level needs no index: its path comes from the
 * three IDs alone.
 */
#include "game/core/levels/level_info_table.h"

#include <fmt/core.h>

#include "foundation/serialization/record_files.h"
#include "foundation/values/format.h"
#include "game/core/records/tables/json_table.h"

// The reference points into the dictionary that was passed in, and holds only until that entry is
// removed, as by the next LoadLevelInfos.
template <class T>
static const T& GetListed(const CLevelInfoTable::ByID<T>& a_oDict, int a_nID, const char* a_oWhat) {
    const auto oEntry = a_oDict.find(a_nID);
    if (oEntry == a_oDict.end()) {
        throw engine::Error(fmt::format("The level index does not list {} {}", a_oWhat, a_nID));
    }
    return oEntry->second;
}

const CLevelInfoTable::LevelInfos& CLevelInfoTable::LoadLevelInfos(const std::string& a_oFilePath) {
    std::vector<std::int64_t> oLevelIDs;
    JSONTable::ReadText(a_oFilePath, [&](const std::string& a_oJSONStr) {
        oLevelIDs = CExtension::ExMsgPackJSONStrToObj<std::vector<std::int64_t>>(a_oJSONStr);
    });

    // Cleared only once the whole index is parsed into the local list, so an error on the way
    // leaves the old counts in place.
    m_oNumLevelInfosDictContainer.clear();
    for (const std::int64_t nLevelID : oLevelIDs) {
        auto& oStages = m_oNumLevelInfosDictContainer[CExtension::ExUniqueLevelIDToChapterID(nLevelID)];
        // A missing chapter or stage is created by the brackets, with a count that starts at 0.
        // Two levels in stage 0 and one in stage 1 of the same chapter give 2 and 1. An ID that is
        // listed twice counts twice.
        ++oStages[CExtension::ExUniqueLevelIDToStageID(nLevelID)];
    }
    return m_oLevelInfoDictContainer;
}

std::shared_ptr<CLevelInfo> CLevelInfoTable::LoadLevelInfo(int a_nID, int a_nStageID,
                                                           int a_nChapterID) const {
    return CFunc::ReadMsgPackObjFromRes<std::shared_ptr<CLevelInfo>>(
        GetLevelInfoPath(CFactory::MakeUniqueLevelID(a_nID, a_nStageID, a_nChapterID)));
}

std::string CLevelInfoTable::GetLevelInfoPath(std::int64_t a_nLevelID) {
    // The level with unique ID 0 is in the file numbered 1.
    return CFunc::Format(KCDefine::U_DATA_P_FMT_G_LEVEL_INFO, a_nLevelID + 1);
}

int CLevelInfoTable::GetNumStageInfos(int a_nChapterID) const {
    // A stage exists here only through its levels, so one without a listed level is not counted.
    return static_cast<int>(GetListed(m_oNumLevelInfosDictContainer, a_nChapterID, "chapter").size());
}

int CLevelInfoTable::GetNumLevelInfos(int a_nID, int a_nChapterID) const {
    // The chapter is looked up first, so if both are unknown the error names the chapter.
    return GetListed(GetListed(m_oNumLevelInfosDictContainer, a_nChapterID, "chapter"), a_nID, "stage");
}
