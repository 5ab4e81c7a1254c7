// Lists of missions. No screen opens them yet, and their rows show nothing of a mission so far.
#pragma once

#include "foundation/define/templates.h"
#include "game/core/records/define/popups.h"
#include "game/core/records/tables/mission_info_table.h"
#include "game/screens/helpers/sub_popups.h"
#include "platform/assets/fields.h"
#include "platform/base/error.h"

class CMissionPopup : public CSubPopup {
public:
    struct STParams {
        // At least one for each row of the template.
        std::vector<STMissionInfo> m_oMissionInfoList;
    };

    void Read(engine::Fields& a_oFields) override { a_oFields.Read("missionUIsList", m_oMissionUIsList); }

    using CSubPopup::Init;
    virtual void Init(const STParams& a_stParams) {
        Init();
        m_stParams = a_stParams;
        UpdateUIsState();
    }

protected:
    CMissionPopup() = default;

private:
    void UpdateUIsState() {
        if (m_stParams.m_oMissionInfoList.size() < m_oMissionUIsList.size()) {
            throw engine::Error(GetObject()->Name() + " has more rows than it was given missions");
        }
        for (std::size_t i = 0; i < m_oMissionUIsList.size(); ++i) {
            UpdateMissionUIsState(m_oMissionUIsList[i], m_stParams.m_oMissionInfoList[i]);
        }
    }

    // A row shows nothing of its mission so far.
    void UpdateMissionUIsState(engine::Object*, const STMissionInfo&) {}

    STParams m_stParams;
    std::vector<engine::Handle<engine::Object>> m_oMissionUIsList;
};

class CDailyMissionPopup : public CMissionPopup {
public:
    struct STParams {
        CMissionPopup::STParams m_stBaseParams;
    };

    using CMissionPopup::Init;
    virtual void Init(const STParams& a_stParams) {
        Init(a_stParams.m_stBaseParams);
        m_stParams = a_stParams;
    }

private:
    // No row has a button yet.
    void OnTouchMissionBtn(const STMissionInfo&) {}

    STParams m_stParams;
};

namespace Func {

inline constexpr STPopupFactory<CDailyMissionPopup> ShowDailyMissionPopup{
    KDefine::G_OBJ_N_DAILY_MISSION_POPUP, KCDefine::U_OBJ_P_G_DAILY_MISSION_POPUP};

}  // namespace Func
