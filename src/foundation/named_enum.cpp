/*
 * Translates between enum values and their names by searching the member table.
 */
#include "foundation/named_enum.h"

#include "foundation/values/text.h"

namespace NamedEnum {

std::string NameOf(std::span<const STMember> a_oMembers, int a_nVal) {
    // If two members share a value, the one declared first gives the name.
    const auto oFound = std::ranges::find(a_oMembers, a_nVal, &STMember::m_nVal);
    return oFound == a_oMembers.end() ? std::to_string(a_nVal) : std::string(oFound->m_oName);
}

std::optional<int> Parse(std::span<const STMember> a_oMembers, std::string_view a_oText,
                         bool a_bIsIgnoreCase) {
    for (const auto& [oName, nVal] : a_oMembers) {
        if (a_bIsIgnoreCase ? CExtension::ExToUpper(oName) == CExtension::ExToUpper(a_oText)
                            : oName == a_oText) {
            return nVal;
        }
    }
    // Names are tried first; a number is accepted even when no member has it.
    return CExtension::ExToTryIntVal(a_oText);
}

}  // namespace NamedEnum
