/*
 * Parses a JSON file once, when the asset is made, and hands its top object to readers as Fields.
 * Errors in the syntax, the depth or the kind of the top value all go through a Spot that carries
 * the file name.
 */
#include "platform/assets/data_asset.h"

#include <nlohmann/json.hpp>

#include "platform/assets/fields.h"

namespace engine {

using nlohmann::ordered_json;

DataAsset::DataAsset(std::string path, const resources::File& file)
    : Asset(std::move(path)), file_name_(file.name) {
    const Spot spot{.name = file_name_};
    // Copying and merging recurse, so depth is bounded here.
    const auto limit_depth = [&](int depth, ordered_json::parse_event_t, ordered_json&) {
        constexpr int kMaxDepth = 100;
        if (depth > kMaxDepth) {
            spot.Fail("nested too deeply");
        }
        // True keeps the parsed value; false would make the parser drop it.
        return true;
    };
    try {
        json_ = std::make_unique<ordered_json>(ordered_json::parse(
            file.bytes, limit_depth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    } catch (const ordered_json::exception& error) {
        spot.Fail(error.what());
    }
    if (!json_->is_object()) {
        spot.Fail("expected an object");
    }
}

// Defined here because the header only declares the JSON type, and unique_ptr needs the full type
// to delete it.
DataAsset::~DataAsset() = default;

void DataAsset::Read(const std::function<void(Fields&)>& reader) const {
    Fields fields({*json_, {.name = file_name_}});
    reader(fields);
    // Runs after the reader, once all its fields are marked as taken.
    fields.RejectUnread();
}

}  // namespace engine
