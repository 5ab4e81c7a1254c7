/*
 * Splits marked-up UTF-8 into characters that each carry a size and a colour. The parser eats the
 * text from the front: a tag that is understood changes the open sizes or colours and yields
 * nothing, and anything else is decoded as one character with the innermost values. Sizes and
 * colours are stacked apart, so their tags need not nest in each other.
 */
#include "platform/render/rich_text.h"

#include <bit>
#include <charconv>

#include "platform/assets/fields.h"

namespace engine {
namespace {

struct OpenTags {
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};

    // `tag` is what stands between the brackets. Tells whether it was one.
    bool Apply(std::string_view tag) {
        // Without a '=', npos + 1 wraps to 0 and the value is the whole tag, which the prefix
        // tests below then turn down.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        float size = 0;
        if (tag.starts_with("color=") && ParseColor(value)) {
            colors.push_back(ParseColor(value));
        } else if (tag.starts_with("size=") &&
                   std::from_chars(value.begin(), value.end(), size).ptr == value.end() && size > 0) {
            // The number must fill the value, so "12px" is refused. One out of range leaves `size`
            // at 0 and is refused too.
            sizes.push_back(size);
        } else if (tag == "/color" && colors.size() > 1) {
            // The bottom entry is the default and stays, so back() is valid and a surplus closing
            // tag becomes plain text.
            colors.pop_back();
        } else if (tag == "/size" && sizes.size() > 1) {
            sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }
};

RichCharacter DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return {lead, text.substr(0, 1)};
    }
    if (length == 1 || length > 4 || length > text.size()) {
        // Only one byte is consumed, so decoding resumes right after a bad lead byte.
        return {U'\uFFFD', text.substr(0, 1)};
    }
    // The bytes E2 82 AC have a length of 3: the lead gives 2, and two steps of six bits make
    // 0x20AC.
    char32_t code = lead & (0x7f >> length);
    for (const char byte : text.substr(1, length - 1)) {
        code = code << 6 | (byte & 0x3f);
    }
    return {code, text.substr(0, length)};
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float size) {
    std::vector<RichCharacter> characters;
    OpenTags open{{size}};
    while (!text.empty()) {
        const std::size_t tag_end = text.starts_with('<') ? text.find('>') : text.npos;
        if (tag_end != text.npos && open.Apply(text.substr(1, tag_end - 1))) {
            text.remove_prefix(tag_end + 1);
            continue;
        }
        RichCharacter& character = characters.emplace_back(DecodeFirst(text));
        character.size = open.sizes.back();
        character.color = open.colors.back();
        text.remove_prefix(character.bytes.size());
    }
    return characters;
}

}  // namespace engine
