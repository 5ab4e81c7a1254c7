/*
 * Gives each store failure a fixed name as text.
 */
#include "platform/services/store.h"

namespace engine {

const char* NameOf(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::kUnavailable:
            return "Unavailable";
        case StoreFailure::kProductUnavailable:
            return "ProductUnavailable";
        case StoreFailure::kCancelled:
            return "Cancelled";
        case StoreFailure::kDeclined:
            return "Declined";
        case StoreFailure::kDuplicateTransaction:
            return "DuplicateTransaction";
    }
    // Reached only by a number outside the enum. Having no default label lets the compiler warn
    // about a new failure without a case.
    return "Unknown";
}

}  // namespace engine
