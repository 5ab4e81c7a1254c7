/*
 * Gives each container of the wrapper its fixed slot, for writing and reading alike.
 */
#include "foundation/serialization/common_type_wrapper.h"

#include "foundation/serialization/slots.h"

void STCommonTypeWrapper::DescribeSlots(CSlots& a_oSlots) {
    a_oSlots(0, m_oIntList);
    a_oSlots(1, m_oFltList);
    a_oSlots(2, m_oStrList);
    // The tens stand for the key type and the units for the value type; the unused slots 3 to 9
    // are packed as nil.
    a_oSlots(10, m_oIntIntDict);
    a_oSlots(11, m_oIntFltDict);
    a_oSlots(12, m_oIntStrDict);
    a_oSlots(20, m_oLongIntDict);
    a_oSlots(21, m_oLongFltDict);
    a_oSlots(22, m_oLongStrDict);
    a_oSlots(30, m_oStrIntDict);
    a_oSlots(31, m_oStrFltDict);
    a_oSlots(32, m_oStrStrDict);
}
