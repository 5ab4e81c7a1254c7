#pragma once

#include "foundation/values/unique_ids.h"
#include "game/core/levels/cell_info.h"
#include "game/core/records/define/episode_enums.h"
#include "game/core/records/define/goods_enums.h"
#include "platform/base/geometry.h"

// One level, as its file holds it. Reading checks that no row is missing; the board checks the cells.
class CLevelInfo : public CBaseInfo {
public:
    static constexpr const char* KEY_LEVEL_MODE = "LevelMode";
    static constexpr const char* KEY_LEVEL_KINDS = "LevelKinds";
    static constexpr const char* KEY_REWARD_KINDS = "RewardKinds";
    static constexpr const char* KEY_TUTORIAL_KINDS = "TutorialKinds";
    static constexpr const char* KEY_LIMIT_TIME = "LimitTime";

    void DescribeSlots(CSlots& a_oSlots) override;

    // Measures the grid, so a level that is built in code calls it too.
    void OnAfterDeserialize() override;

    ELevelMode LevelMode() const { return GetEnum<ELevelMode>(KEY_LEVEL_MODE); }
    void SetLevelMode(ELevelMode a_eVal) { SetEnum(KEY_LEVEL_MODE, a_eVal); }

    ELevelKinds LevelKinds() const { return GetEnum<ELevelKinds>(KEY_LEVEL_KINDS); }
    void SetLevelKinds(ELevelKinds a_eVal) { SetEnum(KEY_LEVEL_KINDS, a_eVal); }

    ERewardKinds RewardKinds() const { return GetEnum<ERewardKinds>(KEY_REWARD_KINDS); }
    void SetRewardKinds(ERewardKinds a_eVal) { SetEnum(KEY_REWARD_KINDS, a_eVal); }

    ETutorialKinds TutorialKinds() const { return GetEnum<ETutorialKinds>(KEY_TUTORIAL_KINDS); }
    void SetTutorialKinds(ETutorialKinds a_eVal) { SetEnum(KEY_TUTORIAL_KINDS, a_eVal); }

    // In seconds.
    int LimitTime() const { return GetInt(KEY_LIMIT_TIME); }
    void SetLimitTime(int a_nVal) { SetInt(KEY_LIMIT_TIME, a_nVal); }

    std::int64_t LevelID() const {
        return CFactory::MakeUniqueLevelID(m_stIDInfo.m_nID, m_stIDInfo.m_nStageID, m_stIDInfo.m_nChapterID);
    }

    // The number of colours.
    std::int64_t NumTargets() const { return std::ssize(m_oTargetIdxInfoDictContainer); }

    // Columns, rows and 0.
    engine::Int3 NumCells() const { return m_stNumCells; }

    // Both give null where there is no cell.
    std::shared_ptr<CCellInfo> GetCellInfo(engine::Int3 a_stIdx) const { return TryGetCellInfo(a_stIdx); }
    std::shared_ptr<CCellInfo> TryGetCellInfo(engine::Int3 a_stIdx) const;

    // A clone has cells of its own, and does not get the settings.
    std::shared_ptr<CLevelInfo> Clone() const;
    void SetupCloneInst(CLevelInfo& a_oLevelInfo) const;

    STIDInfo m_stIDInfo;

    // By row, then by column.
    tsl::ordered_map<int, tsl::ordered_map<int, std::shared_ptr<CCellInfo>>> m_oCellInfoDictContainer;

    // The solution: by the kinds of a colour's endpoints, its path from one to the other.
    tsl::ordered_map<Pipeloom::EBlockKinds, std::vector<STIdxInfo>> m_oTargetIdxInfoDictContainer;

private:
    engine::Int3 m_stNumCells{0};
};
