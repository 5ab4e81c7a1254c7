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
    // In the player's language.
    std::string title{};
    bool available = false;
    // The player owns it, or has paid for it and the app has not yet confirmed that.
    bool has_receipt = false;
    // Of its latest purchase.
    std::string transaction_id{};
};

}  // namespace engine
