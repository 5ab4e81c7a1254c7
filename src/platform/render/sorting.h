#pragma once

#include <compare>
#include <string_view>

namespace engine {

class Fields;

// A place in the drawing order: by layer, back to front, then by order within the layer.
struct Sorting {
    static constexpr int kDefaultLayer = 2;

    int layer = kDefaultLayer;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

// The position of a sorting layer, from "Underground" to "AbsUIs". Throws for an unknown name.
int SortingLayer(std::string_view name);

// Reads the fields "layer" and "order".
void ReadSorting(Fields& fields, Sorting& sorting);

}  // namespace engine
