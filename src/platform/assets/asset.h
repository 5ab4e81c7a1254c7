// Assets are shared: loading a path twice gives the same asset, which lives as long as anyone holds it.
//
// A kind of asset is a class `T : Asset` with
//     static constexpr std::string_view kExtensions[] = {...};
//     T(std::string path, resources::File file);  // throws an error that names the file
#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/resources.h"

namespace engine {

class Asset {
public:
    explicit Asset(std::string path) : path_(std::move(path)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Path() const { return path_; }
    // The last name of its path.
    std::string Name() const;

private:
    std::string path_;
};

namespace assets {

std::shared_ptr<Asset> FindCached(std::type_index kind, std::string_view path);
void Cache(std::type_index kind, const std::shared_ptr<Asset>& asset);
// Names the file by what was looked for: "Sounds/G_Clear.wav: there is no such asset", or, for a kind of
// several extensions, "Fonts/Faces/Loma: there is no Fonts/Faces/Loma.ttf or Fonts/Faces/Loma.otf".
std::string DescribeMissing(std::string_view path, std::span<const std::string_view> extensions);
[[noreturn]] void FailMissing(std::string_view path, std::span<const std::string_view> extensions);

// Null when there is no such resource.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    if (auto cached = FindCached(typeid(T), path)) {
        return std::static_pointer_cast<T>(cached);
    }
    auto file = resources::Read(path, T::kExtensions);
    if (!file) {
        return nullptr;
    }
    auto asset = std::make_shared<T>(std::string(path), std::move(*file));
    Cache(typeid(T), asset);
    return asset;
}

// Throws when there is no such resource.
template <class T>
std::shared_ptr<T> Require(std::string_view path) {
    auto asset = Load<T>(path);
    if (!asset) {
        FailMissing(path, T::kExtensions);
    }
    return asset;
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> all;
    for (const std::string& path : resources::List(folder, T::kExtensions)) {
        all.push_back(Require<T>(path));
    }
    return all;
}

// Forgets the asset: the next load reads the file again.
void Unload(const Asset* asset);
// Forgets every asset that nobody holds, at the end of the frame: what the next scene takes up stays.
void UnloadUnused();

// For the runtime, at the end of a frame.
void SweepIfAsked();

}  // namespace assets
}  // namespace engine
