#pragma once

#include <string>

namespace engine {

// The numbers are those of the asset files.
enum class ProductType { kConsumable, kNonConsumable, kSubscription };

// Something that the store sells, as it offers it to this player.
struct Product {
    std::string id;
    ProductType type = ProductType::kConsumable;
    // ISO 4217: "USD".
    std::string currency;
    // An exact decimal, with "." for its point: "0.99".
    std::string price;
};

}  // namespace engine
