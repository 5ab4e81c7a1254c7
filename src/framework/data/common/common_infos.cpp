/*
 * Describes the base class's slots first, then adds the list of restored products.
 */
#include "framework/data/common/common_infos.h"

#include "foundation/serialization/slots.h"

void CCommonUserInfo::DescribeSlots(CSlots& a_oSlots) {
    CCommonBaseInfo::DescribeSlots(a_oSlots);
    a_oSlots(81, m_oRestoreProductIDList);
}
