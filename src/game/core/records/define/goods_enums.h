// What the game gives and sells. Tables store the values, and saves store the member names of EItemKinds.
// A kinds value is type x 10,000,000 + sub-type x 10,000 + index.
#pragma once

// The position in a type enum is the leading part of the matching kinds value: GOODS is 1, so
// GOODS_COINS is 1 x 10,000,000. Reordering the types would break that link.
enum class EPriceType : int { NONE = -1, ADS, GOODS, PURCHASE, MAX_VAL };

enum class EPriceKinds : int {
    NONE = -1,
    ADS_REWARD,
    GOODS_COINS = 10'000'000,
    PURCHASE = 20'000'000,
    MAX_VAL,
};

enum class EItemType : int { NONE = -1, GOODS, CONSUMABLE, NON_CONSUMABLE, MAX_VAL };

// CONSUMABLE_GAME_ITEM_HINT, 10,020,000, splits into type 1 (CONSUMABLE), sub-type 2 and index 0.
enum class EItemKinds : int {
    NONE = -1,
    GOODS_COINS,
    CONSUMABLE_BOOSTER_SAMPLE = 10'000'000,
    CONSUMABLE_GAME_ITEM_TIME = 10'010'000,
    CONSUMABLE_GAME_ITEM_HINT = 10'020'000,
    NON_CONSUMABLE_REMOVE_ADS = 20'000'000,
    // One past the last value, 20,000,001, and so no count of the kinds.
    MAX_VAL,
};

enum class ESaleItemType : int { NONE = -1, BOOSTER, GAME_ITEM, MAX_VAL };

enum class ESaleItemKinds : int {
    NONE = -1,
    BOOSTER_SAMPLE,
    GAME_ITEM_CONTINUE = 10'000'000,
    GAME_ITEM_HINT = 10'010'000,
    MAX_VAL,
};

enum class ESaleProductType : int { NONE = -1, PKGS, SINGLE, MAX_VAL };

enum class ESaleProductKinds : int {
    NONE = -1,
    PKGS_STARTER_PACKAGES,
    SINGLE_SALE_COINS = 10'000'000,
    SINGLE_REMOVE_ADS = 10'010'000,
    SINGLE_COIN = 10'020'000,
    // Counts on from SINGLE_COIN: A is 10,020,001 and E is 10,020,005, which makes
    // SINGLE_COIN_MAX_VAL 10,020,006. A kind put in between would shift the values after it.
    SINGLE_COIN_A,
    SINGLE_COIN_B,
    SINGLE_COIN_C,
    SINGLE_COIN_D,
    SINGLE_COIN_E,
    SINGLE_COIN_MAX_VAL,
    // By its number this is type 1, SINGLE, with sub-type 3; there is no FREE product type.
    FREE_COIN = 10'030'000,
    MAX_VAL,
};

enum class EMissionType : int { NONE = -1, FREE, DAILY, EVENT, MAX_VAL };

enum class EMissionKinds : int {
    NONE = -1,
    FREE_SAMPLE,
    DAILY_SAMPLE = 10'000'000,
    EVENT_SAMPLE = 20'000'000,
    MAX_VAL,
};

enum class ERewardType : int { NONE = -1, FREE, DAILY, EVENT, CLEAR, MAX_VAL };

enum class ERewardKinds : int {
    NONE = -1,
    FREE_NORM_REWARD,
    DAILY_SAMPLE = 10'000'000,
    EVENT_SAMPLE = 20'000'000,
    CLEAR_NORM_REWARD = 30'000'000,
    MAX_VAL,
};

enum class ERewardQuality : int { NONE = -1, NORM, HIGH, SPECIAL, MAX_VAL };

enum class ERewardAcquirePopupType : int { NONE = -1, FREE, DAILY, EVENT, CLEAR, MAX_VAL };
