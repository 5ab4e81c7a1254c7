// How a price, a test group and a version are shown.
#pragma once

#include <string>
#include <string_view>

#include "foundation/enums.h"
#include "foundation/values/format.h"
#include "platform/services/product.h"

namespace CAccess {

// A currency of "USD" and a price that formats as 1.99 give "USD 1.99".
inline std::string GetPriceStr(const engine::Product& a_stProduct) {
    return CFunc::Format("{0} {1}", a_stProduct.currency, a_stProduct.price);
}

// Falls to "U" for a value outside the two groups, so the result is never empty.
inline std::string GetUserStr(EUserType a_eUserType) {
    switch (a_eUserType) {
        case EUserType::USER_A:
            return "A";
        case EUserType::USER_B:
            return "B";
        default:
            return "U";
    }
}

// The group letter follows the version without a space: "1.2.0" with USER_B gives "Ver.1.2.0B".
inline std::string GetVerStr(std::string_view a_oVer, EUserType a_eUserType) {
    return CFunc::Format("Ver.{0}{1}", a_oVer, GetUserStr(a_eUserType));
}

}  // namespace CAccess
