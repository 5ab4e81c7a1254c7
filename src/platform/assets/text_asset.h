#pragma once

#include "platform/assets/asset.h"

namespace engine {

// A file's content as it stands, text or binary.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view kExtensions[] = {".txt", ".csv", ".json", ".bytes"};

    TextAsset(std::string path, resources::File file) : Asset(std::move(path)), file_(std::move(file)) {}

    const std::string& Bytes() const { return file_.bytes; }
    // The path with its extension, for error messages.
    const std::string& FileName() const { return file_.name; }

private:
    resources::File file_;
};

}  // namespace engine
