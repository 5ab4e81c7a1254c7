#include "platform/assets/asset.h"

#include <map>
#include <utility>

#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/base/per_run.h"

namespace engine {

std::string Asset::Name() const {
    return path_.substr(path_.rfind('/') + 1);
}

namespace assets {
namespace {

struct Shelf {
    // A key's text is its asset's own path.
    std::map<std::pair<std::type_index, std::string_view>, std::shared_ptr<Asset>> assets;
    bool sweep_asked = false;
};

}  // namespace

std::shared_ptr<Asset> FindCached(std::type_index kind, std::string_view path) {
    const auto& assets = PerRun<Shelf>().assets;
    const auto found = assets.find({kind, path});
    return found == assets.end() ? nullptr : found->second;
}

void Cache(std::type_index kind, const std::shared_ptr<Asset>& asset) {
    PerRun<Shelf>().assets.try_emplace({kind, asset->Path()}, asset);
}

void FailMissing(std::string_view path, std::string_view extension) {
    throw Error(fmt::format("{}{}: there is no such asset", path, extension));
}

void Unload(const Asset* asset) {
    std::erase_if(PerRun<Shelf>().assets, [&](const auto& entry) { return entry.second.get() == asset; });
}

void UnloadUnused() {
    PerRun<Shelf>().sweep_asked = true;
}

void SweepIfAsked() {
    auto& shelf = PerRun<Shelf>();
    if (std::exchange(shelf.sweep_asked, false)) {
        std::erase_if(shelf.assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

}  // namespace assets
}  // namespace engine
