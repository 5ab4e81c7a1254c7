#include "platform/render/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/render/face.h"
#include "platform/render/rich_text.h"

namespace engine {
namespace {

using Characters = std::span<const RichCharacter>;
using Runs = std::vector<TextLayout::Run>;

// In ems. The baseline lies so that capitals are centred in their line.
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 1.0f;

// Thai has no spaces between words, so its texts mark with this where a line may break.
constexpr char32_t kZeroWidthSpace = U'\u200B';

bool IsSpace(const RichCharacter& character) {
    return character.code == ' ' || character.code == kZeroWidthSpace;
}

// A Thai vowel or tone mark that sits on the letter before it.
bool IsMark(char32_t code) {
    return code == 0x0E31 || (code >= 0x0E33 && code <= 0x0E3A) || (code >= 0x0E47 && code <= 0x0E4E);
}

Runs Shape(Characters line, const TextStyle& style) {
    Runs runs;
    for (const RichCharacter& character : line) {
        if (character.code == kZeroWidthSpace || character.code < ' ') {
            continue;
        }
        const auto face =
            character.code == ' ' && !runs.empty() ? runs.back().face : style.font->FaceFor(character.code);
        if (runs.empty() || runs.back().face != face || runs.back().size != character.size ||
            runs.back().color != character.color) {
            runs.push_back({.face = face, .size = character.size, .color = character.color});
        }
        runs.back().text += character.bytes;
    }
    float x = 0;
    for (TextLayout::Run& run : runs) {
        run.origin.x = x;
        run.width = run.face->Width(run.text) * run.size;
        x += run.width;
    }
    return runs;
}

float WidthOf(const Runs& line) {
    return line.empty() ? 0 : line.back().origin.x + line.back().width;
}

// The longest start of the paragraph that fits and ends where `may_end` allows; 0 when none does.
template <class MayEnd>
std::size_t LongestFit(Characters paragraph, const TextStyle& style, MayEnd may_end) {
    std::size_t longest = 0;
    for (std::size_t length = 1; length <= paragraph.size(); ++length) {
        if (length < paragraph.size() && !may_end(paragraph, length)) {
            continue;
        }
        if (WidthOf(Shape(paragraph.first(length), style)) > style.wrap_width) {
            break;
        }
        longest = length;
    }
    return longest;
}

bool BeforeSpace(Characters paragraph, std::size_t length) {
    return IsSpace(paragraph[length]);
}

// A path, such as a file's that a note names, is a word of its own folders.
bool AfterSlash(Characters paragraph, std::size_t length) {
    return paragraph[length - 1].code == '/';
}

bool BetweenLetters(Characters paragraph, std::size_t length) {
    return !IsMark(paragraph[length].code);
}

std::size_t FirstLineLength(Characters paragraph, const TextStyle& style) {
    if (style.wrap_width <= 0 || paragraph.empty()) {
        return paragraph.size();
    }
    // A word that is wider than the line is broken after a slash, else between letters.
    for (const auto may_end : {BeforeSpace, AfterSlash}) {
        if (const std::size_t length = LongestFit(paragraph, style, may_end)) {
            return length;
        }
    }
    return std::max<std::size_t>(LongestFit(paragraph, style, BetweenLetters), 1);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) {
    const std::vector<RichCharacter> characters = ParseRichText(text, style.size);
    for (auto start = characters.begin(); start != characters.end();) {
        const auto end = std::ranges::find(start, characters.end(), U'\n', &RichCharacter::code);
        const std::size_t length = FirstLineLength({start, end}, style);
        AddLine(Shape({start, length}, style), style);
        start = std::find_if_not(start + length, end, IsSpace);
        start += start == end && end != characters.end();
    }
    // Lines were laid around x = 0.
    for (Run& run : runs_) {
        run.origin.x += size_.x * static_cast<int>(style.align) / 2;
    }
}

void TextLayout::AddLine(std::vector<Run> line, const TextStyle& style) {
    const float width = WidthOf(line);
    const float size = line.empty() ? style.size : std::ranges::max(line, {}, &Run::size).size;
    const float top = size_.y == 0 ? 0 : size_.y + size * kLineHeight * (style.line_spacing - 1);
    for (Run& run : line) {
        run.origin += Vec2(-width * static_cast<int>(style.align) / 2, -top - size * kBaseline);
        runs_.push_back(std::move(run));
    }
    size_ = {std::max(size_.x, width), top + size * kLineHeight};
}

}  // namespace engine
