/*
 * Stores, searches and clones one cell's position and block kinds. Both searches share FindFirst,
 * so the order of the list decides which kinds they report.
 */
#include "game/core/levels/cell_info.h"

#include "foundation/serialization/slots.h"

using Pipeloom::EBlockKinds;

// When two kinds match, the earlier one wins. An empty list, or one without a match, gives NONE.
static EBlockKinds FindFirst(const std::vector<EBlockKinds>& a_oKindsList, bool (*a_oIsMatch)(EBlockKinds)) {
    const auto oKinds = std::ranges::find_if(a_oKindsList, a_oIsMatch);
    return oKinds == a_oKindsList.end() ? EBlockKinds::NONE : *oKinds;
}

void CCellInfo::DescribeSlots(CSlots& a_oSlots) {
    CBaseInfo::DescribeSlots(a_oSlots);
    a_oSlots(3, m_stIdxInfo);
    a_oSlots(61, m_oBlockKindsList);
}

EBlockKinds CCellInfo::FindFlow() const {
    return FindFirst(m_oBlockKindsList, Pipeloom::Access::IsFlow);
}

EBlockKinds CCellInfo::FindTarget() const {
    return FindFirst(m_oBlockKindsList, Pipeloom::Access::IsTarget);
}

std::shared_ptr<CCellInfo> CCellInfo::Clone() const {
    auto oCellInfo = std::make_shared<CCellInfo>();
    SetupCloneInst(*oCellInfo);
    return oCellInfo;
}

// A new field has to be added here as well as in DescribeSlots, or clones go without it.
void CCellInfo::SetupCloneInst(CCellInfo& a_oCellInfo) const {
    a_oCellInfo.m_stIdxInfo = m_stIdxInfo;
    a_oCellInfo.m_oBlockKindsList = m_oBlockKindsList;
}
