/*
 * Does the part of CSlots and CFields that does not depend on a field's type: slots go by
 * position, fields by name.
 */
#include "foundation/serialization/slots.h"

#include <charconv>

#include <fmt/core.h>

void CSlots::Put(std::size_t a_nKey, CPackedVal a_oVal) {
    // Grows but never shrinks, so keys may come in any order. Key 51 after key 2 leaves nil in
    // slots 3 to 50.
    m_oTarget->resize(std::max(m_oTarget->size(), a_nKey + 1));
    (*m_oTarget)[a_nKey] = std::move(a_oVal);
}

void CSlots::RefuseNil(std::size_t a_nKey) const {
    // Lets a slot beyond the array's end pass, as its field keeps its value.
    if (m_oSource && a_nKey < m_oSource->size() && (*m_oSource)[a_nKey].IsNil()) {
        throw engine::Error(fmt::format("slot {} of a record is nil", a_nKey));
    }
}

void CFields::Put(std::string_view a_oName, CPackedVal a_oVal) {
    m_oTarget->emplace_back(CPackedVal{std::string(a_oName)}, std::move(a_oVal));
}

const CPackedVal* CFields::Find(std::string_view a_oName) const {
    for (const auto& [oKey, oVal] : *m_oSource) {
        if (oKey.AsStr() == a_oName) {
            return &oVal;
        }
    }
    return nullptr;
}

CPackedVal Packing::ToIntKey(const CPackedVal& a_oKey) {
    if (const auto* oText = std::get_if<std::string>(&a_oKey.m_oData)) {
        std::int64_t nKey = 0;
        const char* const oEnd = oText->data() + oText->size();
        const auto [oStop, eError] = std::from_chars(oText->data(), oEnd, nKey);
        // The whole text must be a number: "12" becomes 12, while "12a" stays text and fails when
        // it is unpacked as an integer.
        if (eError == std::errc{} && oStop == oEnd) {
            return {nKey};
        }
    }
    return a_oKey;
}
