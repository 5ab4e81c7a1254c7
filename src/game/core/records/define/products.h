// The order of the products and of the daily rewards.
#pragma once

#include <array>

#include "game/core/records/define/goods_enums.h"

namespace KDefine {

inline constexpr int G_PRODUCT_ID_SALE_COINS = 7;
inline constexpr int G_PRODUCT_ID_REMOVE_ADS = 5;

// Parallel to the product list of G_ProductInfoTable: change the two together.
inline constexpr std::array G_KINDS_SALE_PIT_SALE_PRODUCTS{
    ESaleProductKinds::SINGLE_COIN_A,         ESaleProductKinds::SINGLE_COIN_B,
    ESaleProductKinds::SINGLE_COIN_C,         ESaleProductKinds::SINGLE_COIN_D,
    ESaleProductKinds::SINGLE_COIN_E,         ESaleProductKinds::SINGLE_REMOVE_ADS,
    ESaleProductKinds::PKGS_STARTER_PACKAGES, ESaleProductKinds::SINGLE_SALE_COINS,
};
static_assert(G_KINDS_SALE_PIT_SALE_PRODUCTS[G_PRODUCT_ID_SALE_COINS] ==
              ESaleProductKinds::SINGLE_SALE_COINS);
static_assert(G_KINDS_SALE_PIT_SALE_PRODUCTS[G_PRODUCT_ID_REMOVE_ADS] ==
              ESaleProductKinds::SINGLE_REMOVE_ADS);

// The store's entries, from the top.
inline constexpr std::array G_SALE_PRODUCT_KINDS_PRODUCTS{
    ESaleProductKinds::PKGS_STARTER_PACKAGES, ESaleProductKinds::SINGLE_REMOVE_ADS,
    ESaleProductKinds::SINGLE_COIN_A,         ESaleProductKinds::SINGLE_COIN_B,
    ESaleProductKinds::SINGLE_COIN_C,         ESaleProductKinds::SINGLE_COIN_D,
    ESaleProductKinds::SINGLE_COIN_E,         ESaleProductKinds::FREE_COIN,
};

// One for each day of a streak.
inline constexpr std::array<ERewardKinds, 0> G_REWARDS_KINDS_DAILY_REWARDS{};

}  // namespace KDefine
