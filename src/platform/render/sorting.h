#pragma once

#include <array>
#include <compare>
#include <string_view>

namespace engine {

class Fields;

// Back to front.
inline constexpr std::array<std::string_view, 16> kSortingLayers{
    "Underground",   "Background", "Default",        "Foreground",    "Overground", "Top",
    "Topmost",       "Abs",        "UndergroundUIs", "BackgroundUIs", "DefaultUIs", "ForegroundUIs",
    "OvergroundUIs", "TopUIs",     "TopmostUIs",     "AbsUIs"};

// A place in the drawing order: by layer, back to front, then by order within the layer.
struct Sorting {
    static constexpr int kDefaultLayer = 2;

    int layer = kDefaultLayer;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

// The position of a sorting layer. Throws for an unknown name.
int SortingLayer(std::string_view name);

// Reads the fields "layer" and "order".
void ReadSorting(Fields& fields, Sorting& sorting);

}  // namespace engine
