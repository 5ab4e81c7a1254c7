/*
 * Holds a level's ID triple as a field and its counters as integers under text keys in the base,
 * so the accessors keep no state of their own.
 */
#pragma once

#include <memory>

#include "foundation/values/unique_ids.h"
#include "game/core/records/base_info.h"

// The result of one cleared level. Its best score is the lowest number of moves.
class CClearInfo : public CBaseInfo {
public:
    // Values are stored and found by these texts, so a renamed key would miss what was stored
    // under the old one.
    static constexpr const char* KEY_SCORE = "Score";
    static constexpr const char* KEY_NUM_STARS = "NumStars";
    static constexpr const char* KEY_BEST_SCORE = "BestScore";

    void DescribeSlots(CSlots& a_oSlots) override;

    int Score() const { return GetInt(KEY_SCORE); }
    void SetScore(int a_nVal) { SetInt(KEY_SCORE, a_nVal); }

    int NumStars() const { return GetInt(KEY_NUM_STARS); }
    void SetNumStars(int a_nVal) { SetInt(KEY_NUM_STARS, a_nVal); }

    int BestScore() const { return GetInt(KEY_BEST_SCORE); }
    void SetBestScore(int a_nVal) { SetInt(KEY_BEST_SCORE, a_nVal); }

    // Worked out from m_stIDInfo at each call, so it follows a change of the triple.
    std::int64_t LevelID() const {
        return CFactory::MakeUniqueLevelID(m_stIDInfo.m_nID, m_stIDInfo.m_nStageID, m_stIDInfo.m_nChapterID);
    }

    STIDInfo m_stIDInfo;
};

namespace Factory {

std::shared_ptr<CClearInfo> MakeClearInfo(int a_nID, int a_nStageID, int a_nChapterID);

}  // namespace Factory
