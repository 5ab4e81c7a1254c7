// The game's lookups. One that misses answers a default.
#pragma once

#include <optional>
#include <string>

#include "foundation/values/format.h"
#include "framework/data/tables/str_table.h"
#include "game/core/records/define/episode_enums.h"
#include "game/core/records/define/goods_enums.h"
#include "platform/base/error.h"
#include "platform/services/product.h"

namespace Access {

// In reference pixels.
float BannerAdsHeight();

// The product's row in the product table, or -1.
int GetSaleProductID(ESaleProductKinds a_eKinds);
// By that row. There is none, and so no price, until the store is ready.
std::optional<engine::Product> GetProduct(int a_nID);
std::string GetPriceStr(int a_nID);

engine::Color GetScrollerCellViewColor(EStageKinds a_eKinds);
std::string GetTutorialMsg(ETutorialKinds a_eKinds, int a_nIdx);

// Names the table whose text of that key is no format for what is filled in, and throws.
[[noreturn]] void FailFormatStr(const std::string& a_oKey, const engine::Error& a_oError);

// The string table's format text of that key, filled in.
template <class... TArgs>
std::string FormatStr(const std::string& a_oKey, const TArgs&... a_tArgs) {
    try {
        return CFunc::Format(CStrTable::Inst().GetStr(a_oKey), a_tArgs...);
    } catch (const engine::Error& oError) {
        FailFormatStr(a_oKey, oError);
    }
}

}  // namespace Access

namespace Func {

// Loads the player's language over the common string table, or English where there is no such table. Does
// nothing while the country is not known.
void SetupLocalizeStrs();
void SetupLocalizeStrs(const std::string& a_oLanguage, const std::string& a_oCountryCode);

}  // namespace Func
