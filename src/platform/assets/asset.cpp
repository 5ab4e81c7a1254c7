/*
 * Keeps one shelf of loaded assets, keyed by kind and path, which the Load template asks before it
 * reads a file and fills afterwards. The shelf holds a share of each asset, so an asset outlives
 * its last user until Unload or a sweep drops it. UnloadUnused merely leaves a request;
 * SweepIfAsked carries it out.
 */
#include "platform/assets/asset.h"

#include <map>
#include <utility>

#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/base/per_run.h"

namespace engine {

std::string Asset::Name() const {
    // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is
    // the name.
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
    // The key views the asset's own path, not the caller's text, which may be gone sooner. If the
    // key is already taken, the first asset stays.
    PerRun<Shelf>().assets.try_emplace({kind, asset->Path()}, asset);
}

std::string DescribeMissing(std::string_view path, std::span<const std::string_view> extensions) {
    if (extensions.size() < 2) {
        return fmt::format("{}{}: there is no such asset", path, extensions.empty() ? "" : extensions[0]);
    }
    std::string files = fmt::format("{}{}", path, extensions[0]);
    for (std::size_t i = 1; i < extensions.size(); ++i) {
        // Three extensions a, b and c of a path P read "P.a, P.b, or P.c"; two are joined by "or"
        // without a comma.
        const char* separator = i + 1 < extensions.size() ? ", " : extensions.size() > 2 ? ", or " : " or ";
        files += fmt::format("{}{}{}", separator, path, extensions[i]);
    }
    return fmt::format("{}: there is no {}", path, files);
}

void FailMissing(std::string_view path, std::span<const std::string_view> extensions) {
    throw Error(DescribeMissing(path, extensions));
}

void Unload(const Asset* asset) {
    // Those who still hold the asset keep it; a later load makes a second, separate one.
    std::erase_if(PerRun<Shelf>().assets, [&](const auto& entry) { return entry.second.get() == asset; });
}

void UnloadUnused() {
    PerRun<Shelf>().sweep_asked = true;
}

void SweepIfAsked() {
    auto& shelf = PerRun<Shelf>();
    if (std::exchange(shelf.sweep_asked, false)) {
        // A count of 1 means that only the shelf holds it. An asset held by another that goes in
        // this same pass may stay until the next requested sweep, depending on their order in the
        // map.
        std::erase_if(shelf.assets, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

}  // namespace assets
}  // namespace engine
