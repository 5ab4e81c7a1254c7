/*
 * Loads a tint from a data file and finds a shader by name.
 */
#include "platform/render/material.h"

#include "platform/assets/data_asset.h"
#include "platform/assets/fields.h"

namespace engine {

Material::Material(std::string path, const resources::File& file) : Asset(std::move(path)) {
    DataAsset(Path(), file).Read([&](Fields& fields) { fields.Read("color", color_); });
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // Each match makes a new object, so comparing pointers does not tell whether two shaders are
    // the same.
    return name == "Default" ? std::make_shared<Shader>("Default") : nullptr;
}

}  // namespace engine
