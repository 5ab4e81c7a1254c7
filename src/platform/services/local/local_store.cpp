// A charge is on record before the app hears of it, and stays open until the app confirms it.
#include <algorithm>

#include "platform/base/contain.h"
#include "platform/base/threads.h"
#include "platform/services/local/catalogue.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/sheet.h"
#include "platform/services/local/stand_ins.h"

namespace engine::local {
namespace {

class LocalStore final : public Store {
public:
    explicit LocalStore(SharedDatabase database) : database_(std::move(database)) {}

    void Initialize(std::vector<ProductDefinition> definitions, StoreListener& listener) override {
        listener_ = &listener;
        const bool listed = Contain([&] { SetProducts(LookUpInCatalogue(definitions)); });
        Later(Service::kStore, [this, listed] {
            std::vector<Product> unconfirmed;
            if (!listed || !Reach([&] { unconfirmed = Refresh(); })) {
                listener_->OnInitializeFailed(StoreFailure::kUnavailable);
                return;
            }
            listener_->OnInitialized();
            for (const Product& product : unconfirmed) {
                listener_->ProcessPurchase(product);
            }
        });
    }

    std::vector<Product> Products() const override {
        const std::lock_guard lock(mutex_);
        return products_;
    }

    void Purchase(const std::string& id) override {
        RunInBackground(kLatency, [this, id] {
            if (!Reach([this] { Refresh(); })) {
                Fail(id, StoreFailure::kUnavailable);
            } else if (!Find(id).available) {
                Fail(id, StoreFailure::kProductUnavailable);
            } else if (Find(id).has_receipt) {
                Fail(id, StoreFailure::kDuplicateTransaction);
            } else {
                PostToMainThread([this, id] { AskPlayer(Find(id)); });
            }
        });
    }

    // At once: were it lost with the app, goods that have been granted would be delivered again.
    void Confirm(const std::string& id) override {
        Reach([&] {
            database_->Run("UPDATE charges SET confirmed = 1 WHERE product = ?", {id});
            Refresh();
        });
    }

    void Restore(std::function<void(bool)> answer) override {
        Later(Service::kStore, [this, answer] {
            const bool succeeded = HealthOf(Service::kStore) == Health::kWorks && Try([this] { Refresh(); });
            for (const Product& product : Products()) {
                if (succeeded && product.has_receipt) {
                    listener_->ProcessPurchase(product);
                }
            }
            answer(succeeded);
        });
    }

private:
    static bool Reach(const std::function<void()>& work) {
        return HealthOf(Service::kStore) != Health::kFails && Try(work);
    }

    void SetProducts(std::vector<Product> products) {
        const std::lock_guard lock(mutex_);
        products_ = std::move(products);
    }

    Product Find(const std::string& id) const {
        const std::lock_guard lock(mutex_);
        const auto product = std::ranges::find(products_, id, &Product::id);
        return product != products_.end() ? *product : Product{id, ProductType::kConsumable, "", ""};
    }

    // Brings the receipts up to date, and returns the products whose transaction is open.
    std::vector<Product> Refresh() {
        const std::lock_guard lock(mutex_);
        std::vector<Product> unconfirmed;
        for (const auto& row :
             database_->Run("SELECT product, max(id), min(confirmed) FROM charges GROUP BY 1")) {
            const auto product = std::ranges::find(products_, row[0], &Product::id);
            if (product == products_.end()) {
                continue;
            }
            const bool is_open = row[2] == "0";
            product->transaction_id = "local-" + row[1];
            product->has_receipt = is_open || product->type != ProductType::kConsumable;
            if (is_open) {
                unconfirmed.push_back(*product);
            }
        }
        return unconfirmed;
    }

    void AskPlayer(const Product& product) {
        const Sheet::Form form{
            "StoreSheet",
            "BuyBtn",
            "CancelBtn",
            {{"ProductText", product.title}, {"PriceText", product.currency + " " + product.price}}};
        Sheet::Open(form, [this, product](bool accepted) {
            if (accepted) {
                Charge(product);
            } else {
                Fail(product.id, StoreFailure::kCancelled);
            }
        });
    }

    void Charge(const Product& product) {
        const auto record = [&] {
            database_->Run("INSERT INTO charges (time, product, currency, price) VALUES (?, ?, ?, ?)",
                           {Timestamp(), product.id, product.currency, product.price});
        };
        if (HealthOf(Service::kStore) == Health::kRefuses) {
            Fail(product.id, StoreFailure::kDeclined);
        } else if (!Reach(record)) {
            Fail(product.id, StoreFailure::kUnavailable);
        } else {
            Later(Service::kStore, [this, id = product.id] {
                Try([this] { Refresh(); });
                listener_->ProcessPurchase(Find(id));
            });
        }
    }

    void Fail(const std::string& id, StoreFailure reason) {
        Later(Service::kStore, [=, this] { listener_->OnPurchaseFailed(Find(id), reason); });
    }

    const SharedDatabase database_;
    StoreListener* listener_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Product> products_;
};

}  // namespace

std::unique_ptr<Store> MakeStore(SharedDatabase database) {
    return std::make_unique<LocalStore>(std::move(database));
}

}  // namespace engine::local
