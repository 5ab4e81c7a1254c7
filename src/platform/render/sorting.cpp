/*
 * Turns a sorting layer's name into its index in kSortingLayers, where a higher index lies further
 * to the front, and reads a layer and an order from fields.
 */
#include "platform/render/sorting.h"

#include <algorithm>

#include "platform/assets/fields.h"
#include "platform/base/error.h"

namespace engine {
namespace {

auto FindLayer(std::string_view name) {
    return std::ranges::find(kSortingLayers, name);
}

}  // namespace

int SortingLayer(std::string_view name) {
    if (FindLayer(name) == kSortingLayers.end()) {
        throw Error("there is no sorting layer \"" + std::string(name) + "\"");
    }
    return static_cast<int>(FindLayer(name) - kSortingLayers.begin());
}

void ReadSorting(Fields& fields, Sorting& sorting) {
    if (const auto layer = fields.Take("layer")) {
        // Checked before SortingLayer would throw, so that the error is raised at the field's own
        // spot. Without the field the layer keeps its value.
        if (FindLayer(layer->Text()) == kSortingLayers.end()) {
            layer->spot.Fail("there is no such sorting layer");
        }
        sorting.layer = SortingLayer(layer->Text());
    }
    fields.Read("order", sorting.order);
}

}  // namespace engine
