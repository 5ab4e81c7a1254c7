#include "platform/render/face.h"

#include <cmath>
#include <cstdint>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/render/font.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 128;
constexpr std::size_t kMaxWidthsKept = 1024;

void SetScript(TTF_Font* font, const std::string& text) {
    TTF_SetFontScriptName(font, IsThai(text) ? "Thai" : "Latn");
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + size; ++i) {
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return number;
}

// A font file begins with the kind of its outlines, TrueType or CFF. Anything else may end anywhere, so it is
// named as no font rather than as one cut short.
void RejectNoFont(std::string_view bytes, const std::string& file_name) {
    const std::string_view kind = bytes.substr(0, 4);
    if (kind != std::string_view("\0\1\0\0", 4) && kind != "true" && kind != "OTTO") {
        throw Error(file_name + ": this is not a font");
    }
}

// The font loader opens a file cut short, and its glyphs beyond the cut go missing one by one as they are
// drawn. The table directory tells where each table ends.
void RejectCutShort(std::string_view bytes, const std::string& file_name) {
    constexpr std::size_t kDirectory = 12;
    constexpr std::size_t kRecord = 16;
    const std::size_t tables = bytes.size() < kDirectory ? 0 : BigEndianAt(bytes, 4, 2);
    if (bytes.size() < kDirectory + tables * kRecord) {
        throw Error(file_name + ": its table directory is incomplete");
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = kDirectory + i * kRecord;
        if (std::size_t{BigEndianAt(bytes, record + 8, 4)} + BigEndianAt(bytes, record + 12, 4) >
            bytes.size()) {
            throw Error(fmt::format("{}: cut short: its table \"{}\" ends past the end of the file",
                                    file_name, bytes.substr(record, 4)));
        }
    }
}

}  // namespace

Face::Face(std::string path, resources::File file)
    : Asset(std::move(path)),
      bytes_(std::move(file.bytes)),
      measuring_(Open(file.name)),
      drawing_(Open(file.name)) {
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(drawing_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Face::Opened Face::Open(const std::string& file_name) const {
    // Never shut down, since a static may hold a font until the process ends.
    static const bool is_ready = TTF_Init() == 0;
    RejectNoFont(bytes_, file_name);
    RejectCutShort(bytes_, file_name);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    Opened font(is_ready ? TTF_OpenFontRW(stream, 1, kMeasuringSize) : nullptr, TTF_CloseFont);
    if (!font) {
        throw Error(file_name + ": " + TTF_GetError());
    }
    return font;
}

bool Face::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(measuring_.get(), character) != 0;
}

float Face::Width(const std::string& text) const {
    if (widths_.size() == kMaxWidthsKept) {
        widths_.clear();
    }
    const auto [width, is_new] = widths_.try_emplace(text);
    if (is_new) {
        SetScript(measuring_.get(), text);
        TTF_SizeUTF8(measuring_.get(), text.c_str(), &width->second, nullptr);
    }
    return static_cast<float>(width->second) / kMeasuringSize;
}

Face::Glyphs Face::Render(const std::string& text, float pixel_size) const {
    // A size is a whole number of points; at 36 dots an inch a point is half a pixel.
    constexpr int kDpi = 36;
    TTF_SetFontSizeDPI(drawing_.get(), static_cast<int>(std::lround(pixel_size * 2)), kDpi, kDpi);
    SetScript(drawing_.get(), text);
    return {TTF_RenderUTF8_Blended(drawing_.get(), text.c_str(), {255, 255, 255, 255}),
            TTF_FontAscent(drawing_.get())};
}

}  // namespace engine
