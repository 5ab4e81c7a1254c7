#pragma once

#include "foundation/define/resources.h"
#include "framework/core/singleton.h"
#include "game/core/levels/level_info.h"

// Counts the levels that the index lists. A level's own file is read only when it is about to be played.
class CLevelInfoTable : public CSingleton<CLevelInfoTable> {
public:
    template <class T>
    using ByID = tsl::ordered_map<int, T>;

    // By chapter, then stage, then level.
    using NumLevelInfos = ByID<ByID<int>>;
    using LevelInfos = ByID<ByID<ByID<std::shared_ptr<CLevelInfo>>>>;

    // Reads the index. After an error the counts are as they were.
    const LevelInfos& LoadLevelInfos(const std::string& a_oFilePath = KCDefine::U_TABLE_P_G_LEVEL_INFO);

    // A new record each time. A missing or malformed file is an error that names it.
    std::shared_ptr<CLevelInfo> LoadLevelInfo(int a_nID, int a_nStageID, int a_nChapterID) const;
    // The resource path of the level's file, which is numbered one past the level's unique ID.
    static std::string GetLevelInfoPath(std::int64_t a_nLevelID);

    int NumChapterInfos() const { return static_cast<int>(m_oNumLevelInfosDictContainer.size()); }

    // A chapter or stage that the index does not list is an error.
    int GetNumStageInfos(int a_nChapterID) const;
    int GetNumLevelInfos(int a_nID, int a_nChapterID) const;

    const NumLevelInfos& NumLevelInfosDictContainer() const { return m_oNumLevelInfosDictContainer; }

    // Stays empty, as no level is kept.
    const LevelInfos& LevelInfoDictContainer() const { return m_oLevelInfoDictContainer; }

private:
    NumLevelInfos m_oNumLevelInfosDictContainer;
    LevelInfos m_oLevelInfoDictContainer;
};
