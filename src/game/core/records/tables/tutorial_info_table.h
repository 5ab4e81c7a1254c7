#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/define/resources.h"
#include "framework/core/scriptable_obj.h"
#include "game/core/records/define/episode_enums.h"
#include "game/core/records/define/goods_enums.h"

class CJSONRow;

// One step of a tutorial, and the step that follows it.
struct STTutorialInfo {
    ERewardKinds m_eRewardKinds = ERewardKinds::NONE;
    ETutorialKinds m_eTutorialKinds = ETutorialKinds::NONE;
    ETutorialKinds m_eNextTutorialKinds = ETutorialKinds::NONE;
    std::vector<std::string> m_oStrList;

    static STTutorialInfo FromRow(const CJSONRow& a_oRow);
    ETutorialKinds Key() const { return m_eTutorialKinds; }
};

namespace KDefine {

inline const STTutorialInfo G_INVALID_TUTORIAL_INFO{};

}  // namespace KDefine

class CTutorialInfoTable : public CScriptableObj<CTutorialInfoTable> {
public:
    using Dict = std::map<ETutorialKinds, STTutorialInfo>;

    void Read(engine::Fields& a_oFields) override;
    void OnCreate() override;

    // Merges the JSON text over the asset's rows.
    const Dict& LoadTutorialInfos(const std::string& a_oFilePath = KCDefine::U_TABLE_P_G_TUTORIAL_INFO);
    const Dict& TutorialInfoDict() const { return m_oTutorialInfoDict; }

    // Where TryGet finds nothing, Get gives the invalid record.
    std::optional<STTutorialInfo> TryGetTutorialInfo(ETutorialKinds a_eKinds) const;
    STTutorialInfo GetTutorialInfo(ETutorialKinds a_eKinds) const;

private:
    std::vector<STTutorialInfo> m_oPlayTutorialInfoList;
    std::vector<STTutorialInfo> m_oHelpTutorialInfoList;
    Dict m_oTutorialInfoDict;
};
