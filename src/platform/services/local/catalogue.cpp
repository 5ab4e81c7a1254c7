/*
 * Turns product definitions into priced products for one device. A lookup picks one currency by
 * the device's country, checks that each offer has a price in it, and then matches the definitions
 * with the offers by ID. The result has one product for each definition, in the same order.
 */
#include "platform/services/local/catalogue.h"

#include <algorithm>

#include "platform/assets/data_asset.h"
#include "platform/assets/fields.h"
#include "platform/host/device.h"
#include "platform/services/local/words.h"

namespace engine::local {
namespace {

struct Currency {
    std::string code;
    std::vector<std::string> countries;
    // By tier.
    std::vector<std::string> prices;
};

struct Offer {
    std::string id;
    std::string title;
    int tier = 0;
};

void ReadFields(Fields& fields, Currency& currency) {
    fields.ReadRequired("code", currency.code);
    fields.ReadRequired("countries", currency.countries);
    fields.ReadRequired("prices", currency.prices);
}

void ReadFields(Fields& fields, Offer& offer) {
    fields.ReadRequired("id", offer.id);
    fields.ReadRequired("title", offer.title);
    fields.ReadRequired("tier", offer.tier);
}

// The first currency that lists the device's country wins. A country that none of them lists gets
// the first currency, so their order in the settings matters.
Currency ReadLocalCurrency(Fields& fields) {
    std::vector<Currency> currencies;
    fields.Read("currencies", currencies);
    if (currencies.empty()) {
        fields.Fail("there is no currency");
    }
    const auto local = std::ranges::find_if(currencies, [](const Currency& currency) {
        return std::ranges::count(currency.countries, device::Country()) > 0;
    });
    return local != currencies.end() ? *local : currencies.front();
}

}  // namespace

std::vector<Product> LookUpInCatalogue(const std::vector<ProductDefinition>& definitions) {
    Currency currency;
    std::vector<Offer> offers;
    assets::Require<DataAsset>("Settings/StoreCatalogue")->Read([&](Fields& fields) {
        currency = ReadLocalCurrency(fields);
        fields.Read("products", offers);
        for (const Offer& offer : offers) {
            // The tier is an index into the prices: with three prices, 0 to 2 pass and 3 fails.
            // This keeps the indexing below in range.
            if (offer.tier < 0 || offer.tier >= std::ssize(currency.prices)) {
                fields.Fail(offer.id + " has no price in " + currency.code);
            }
        }
    });

    std::vector<Product> products;
    for (const auto& [id, type] : definitions) {
        const auto offer = std::ranges::find(offers, id, &Offer::id);
        if (offer == offers.end()) {
            // An ID that the catalogue lacks still gets a product, with empty currency and price,
            // so that no definition drops out.
            products.push_back({id, type, "", ""});
        } else {
            products.push_back(
                {id, type, currency.code, currency.prices[offer->tier], Word(offer->title), true});
        }
    }
    return products;
}

}  // namespace engine::local
