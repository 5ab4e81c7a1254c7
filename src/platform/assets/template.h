// A tree of objects described in a file; docs/authoring.md has the format. Scenes are templates too.
#pragma once

#include "platform/assets/data_asset.h"
#include "platform/base/geometry.h"

namespace engine {

class Object;
class Scene;

class Template final : public DataAsset {
public:
    // Folds in the templates that it is built from.
    Template(std::string path, const resources::File& file);

    // A new root of the active scene. It is fully built before any `OnCreate` runs, and those run inside this
    // call, children before parents. After an error in the file, or in an `OnCreate`, nothing is left of it.
    Object* Clone() const;

    // Its root's children as roots of `scene`, dormant: no hook has run on them.
    void BuildScene(Scene& scene) const;

    // The size that the file gives its root's rectangle.
    Vec2 Size() const;
};

}  // namespace engine
