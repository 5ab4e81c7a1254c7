/*
 * Completes event dictionaries and turns a product's price text into a number.
 */
#include "framework/services/log_data.h"

#include <charconv>

#include "framework/data/common/common_app_info_storage.h"

CLogDataDict CFactory::MakeLogDataDict(CLogDataDict a_oDataDict) {
    CCommonAppInfoStorage& oStorage = CCommonAppInfoStorage::Inst();
    // An entry the caller has set is kept; a new one goes to the end.
    a_oDataDict.try_emplace("DeviceID", oStorage.AppInfo().DeviceID());
    a_oDataDict.try_emplace("Platform", oStorage.Platform());
    return a_oDataDict;
}

double CAccess::GetPrice(const engine::Product& a_oProduct) {
    double dblPrice = 0;
    // "4.99" gives 4.99; text that does not start with a number leaves 0.
    std::from_chars(a_oProduct.price.data(), a_oProduct.price.data() + a_oProduct.price.size(), dblPrice);
    return dblPrice;
}
