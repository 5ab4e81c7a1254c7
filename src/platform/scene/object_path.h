// A path is names joined by "/", each anywhere below the one before.
#pragma once

#include <string_view>

namespace engine {

// The first node, depth first among and below `nodes`, that has the path; null when none does. `children_of`
// gives a node's children as pointers, `name_of` its name.
template <class Nodes, class ChildrenOf, class NameOf>
typename Nodes::value_type FindByPath(const Nodes& nodes, std::string_view path, ChildrenOf children_of,
                                      NameOf name_of) {
    const std::size_t slash = path.find('/');
    for (auto* node : nodes) {
        if (name_of(node) == path.substr(0, slash)) {
            if (slash == path.npos) {
                return node;
            }
            if (auto* found = FindByPath(children_of(node), path.substr(slash + 1), children_of, name_of)) {
                return found;
            }
        }
        if (auto* found = FindByPath(children_of(node), path, children_of, name_of)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
