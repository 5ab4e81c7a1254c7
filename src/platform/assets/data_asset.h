#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/asset.h"

namespace engine {

class Fields;

// A JSON file, comments allowed, whose top is an object: a configuration asset, for one.
class DataAsset : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".json"};

    DataAsset(std::string path, const resources::File& file);
    ~DataAsset() override;

    // A field that `reader` leaves unread is an error.
    void Read(const std::function<void(Fields&)>& reader) const;

    const std::string& FileName() const { return file_name_; }
    const nlohmann::ordered_json& Json() const { return *json_; }

protected:
    std::string file_name_;
    std::unique_ptr<nlohmann::ordered_json> json_;
};

}  // namespace engine
