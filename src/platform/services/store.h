#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/product.h"

namespace engine {

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::kConsumable;

    bool operator==(const ProductDefinition&) const = default;
};

// A duplicate transaction: the product is owned already, or is paid for and not yet confirmed.
enum class StoreFailure { kUnavailable, kProductUnavailable, kCancelled, kDeclined, kDuplicateTransaction };

const char* NameOf(StoreFailure failure);

class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    // The product is paid for. Until that is confirmed, it is delivered again at every start and restore.
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, StoreFailure reason) = 0;

protected:
    ~StoreListener() = default;
};

class Store {
public:
    virtual ~Store() = default;

    // May be called again after a failure.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener) = 0;

    // One for each definition, once initialised. One that the store does not sell is not available.
    virtual std::vector<Product> Products() const = 0;

    virtual void Purchase(const std::string& id) = 0;
    // Closes the product's open transaction, if it has one.
    virtual void Confirm(const std::string& id) = 0;
    // Delivers everything that has a receipt, then answers.
    virtual void Restore(std::function<void(bool succeeded)> answer) = 0;
};

}  // namespace engine
