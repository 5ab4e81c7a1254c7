#include "platform/render/font.h"

#include <fmt/core.h>

#include "platform/assets/data_asset.h"
#include "platform/assets/fields.h"
#include "platform/base/contain.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/render/face.h"

namespace engine {

Font::Font(std::string path, const resources::File& file) : Asset(std::move(path)), file_name_(file.name) {
    DataAsset(Path(), file).Read([&](Fields& fields) {
        fields.Read("faces", face_paths_);
        if (face_paths_.empty()) {
            fields.Fail("expected a list of \"faces\"");
        }
    });
    LoadFirstFace();
}

// Were the font refused for its first face, no text could be drawn, the note that names the face among them.
void Font::LoadFirstFace() {
    std::vector<std::string> errors;
    for (std::size_t i = 0; i < face_paths_.size() && !first_face_; ++i) {
        try {
            first_face_ = faces_.emplace_back(LoadFace(i));
        } catch (const Error& error) {
            faces_.emplace_back();
            errors.emplace_back(error.what());
        }
    }
    if (!first_face_) {
        throw Error(errors.front());
    }
    for (const std::string& error : errors) {
        Log(LogType::kError, error);
    }
}

std::shared_ptr<Face> Font::FaceFor(char32_t character) {
    for (std::size_t i = 0; i < face_paths_.size(); ++i) {
        if (i == faces_.size()) {
            // A fallback that cannot be read leaves its characters to the first face.
            faces_.emplace_back();
            Contain([&] { faces_.back() = LoadFace(i); });
        }
        if (faces_[i] && faces_[i]->Has(character)) {
            return faces_[i];
        }
    }
    return first_face_;
}

std::shared_ptr<Face> Font::LoadFace(std::size_t index) const {
    try {
        return assets::Require<Face>(face_paths_[index]);
    } catch (const Error& error) {
        throw Error(fmt::format("{}: faces[{}]: {}", file_name_, index, error.what()));
    }
}

bool IsThai(std::string_view text) {
    // U+0E00 to U+0E7F are the three-byte sequences that begin so.
    return text.find("\xE0\xB8") != text.npos || text.find("\xE0\xB9") != text.npos;
}

}  // namespace engine
