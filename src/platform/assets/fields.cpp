/*
 * Turns JSON values into typed ones and fails with the place of the fault when a value does not
 * fit. Fields hands out the members of an object and notes the keys taken, so that RejectUnread
 * can find the rest. Every Value carries a Spot linked to the one around it, and Describe walks
 * these links outwards to build the message. The links are plain pointers: an outer Value or
 * Fields must outlive what was taken from it.
 */
#include "platform/assets/fields.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/assets/data_asset.h"
#include "platform/base/error.h"

namespace engine {
namespace {

constexpr std::string_view kPalettePath = "Settings/Palette";

// "File.json: Contents/OKBtn (from Prefabs/Kit/PrimaryBtn.json)/Image/color", with "[2]" for a place in a
// list.
std::string Describe(const Spot& spot) {
    const std::string origin = spot.origin.empty() ? "" : fmt::format(" (from {})", spot.origin);
    if (!spot.outer) {
        return fmt::format("{}{}", spot.name, origin);
    }
    if (spot.name.empty()) {
        return fmt::format("{}[{}]{}", Describe(*spot.outer), spot.index, origin);
    }
    // The file name is the outermost spot and is followed by a colon, deeper levels by a slash:
    // element 1 of the field size in A.json reads "A.json: size[1]".
    return fmt::format("{}{}{}{}", Describe(*spot.outer), spot.outer->outer ? "/" : ": ", spot.name, origin);
}

template <class Vector>
void ReadVector(const Value& value, Vector& target) {
    if (value.json.is_number()) {
        target = Vector(value.json.get<float>());
        return;
    }
    const int count = static_cast<int>(value.ListSize());
    // A Vec2 takes exactly two numbers, a Vec3 two or three; components past the end of the list
    // are not touched.
    if (count < 2 || count > Vector::length()) {
        value.spot.Fail("expected [x, y]");
    }
    for (int i = 0; i < count; ++i) {
        ReadValue(value[i], target[i]);
    }
}

std::optional<Color> PaletteColor(std::string_view name) {
    // Without a palette file, or without the name in it, the result is empty, and the caller
    // reports the error at the spot that uses the colour.
    const auto palette = assets::Load<DataAsset>(kPalettePath);
    if (!palette || !palette->Json().contains(name)) {
        return std::nullopt;
    }
    const Spot file{.name = palette->FileName()};
    // Goes to ParseColor, not back to ReadValue, so a palette entry must be written in hex and
    // cannot name another entry.
    return ParseColor(Value{palette->Json().at(name), file.Inner(name)}.Text());
}

}  // namespace

void Spot::Fail(std::string_view problem) const {
    throw Error(fmt::format("{}: {}", Describe(*this), problem));
}

bool Value::IsNull() const {
    return json.is_null();
}

std::string_view Value::Text() const {
    if (!json.is_string()) {
        spot.Fail("expected a text");
    }
    return json.get_ref<const std::string&>();
}

std::size_t Value::ListSize() const {
    if (!json.is_array()) {
        spot.Fail("expected a list");
    }
    return json.size();
}

Value Value::operator[](std::size_t index) const {
    if (index >= ListSize()) {
        spot.Fail("the list is too short");
    }
    // The new spot has no name, which makes Describe print its index. It points to this Value's
    // spot, so this Value must stay alive while the element is in use.
    return {json[index], {&spot, {}, spot.object, index}};
}

Fields::Fields(const Value& value) : value_(value) {
    if (!value.json.is_object()) {
        Fail("expected an object");
    }
}

std::optional<Value> Fields::Take(std::string_view key) {
    const auto found = value_.json.find(key);
    if (found == value_.json.end()) {
        return std::nullopt;
    }
    // Views the key inside the JSON and not the caller's text, so the entry stays valid as long as
    // the JSON does.
    taken_.emplace_back(found.key());
    return Value{*found, value_.spot.Inner(found.key())};
}

// Fails at the first field, in the order of the file, that was never taken. Call it after all
// reading is done, since an optional field not asked for yet counts as unknown too.
void Fields::RejectUnread() const {
    for (const auto& [key, value] : value_.json.get_ref<const nlohmann::ordered_json::object_t&>()) {
        if (std::ranges::find(taken_, key) == taken_.end()) {
            value_.spot.Inner(key).Fail("unknown field");
        }
    }
}

void ReadValue(const Value& value, bool& target) {
    if (!value.json.is_boolean()) {
        value.spot.Fail("expected true or false");
    }
    target = value.json.get<bool>();
}

void ReadValue(const Value& value, int& target) {
    // The comparison catches numbers that do not fit: 3000000000 becomes -1294967296 as an int,
    // which differs from the double. 1.0 fails as well, because JSON stores it as a floating-point
    // number.
    if (!value.json.is_number_integer() || value.json.get<double>() != value.json.get<int>()) {
        value.spot.Fail("expected a whole number of 32 bits");
    }
    target = value.json.get<int>();
}

void ReadValue(const Value& value, float& target) {
    if (!value.json.is_number()) {
        value.spot.Fail("expected a number");
    }
    target = value.json.get<float>();
}

void ReadValue(const Value& value, std::string& target) {
    target = value.Text();
}

void ReadValue(const Value& value, Vec2& target) {
    ReadVector(value, target);
}

void ReadValue(const Value& value, Vec3& target) {
    ReadVector(value, target);
}

void ReadValue(const Value& value, Insets& insets) {
    std::vector<float> sides;
    ReadValue(value, sides);
    if (sides.size() != 4) {
        value.spot.Fail("expected [left, top, right, bottom]");
    }
    insets = {sides[0], sides[1], sides[2], sides[3]};
}

void ReadValue(const Value& value, Color& target) {
    const std::string_view text = value.Text();
    // The leading # decides: with it the text is never looked up in the palette, so a palette name
    // that starts with # could not be reached.
    const auto color = text.starts_with('#') ? ParseColor(text) : PaletteColor(text);
    if (!color) {
        value.spot.Fail(fmt::format("\"{}\" is neither #rrggbb nor a colour of {}", text, kPalettePath));
    }
    target = *color;
}

void ReadValue(const Value& value, Handle<Object>& target) {
    // The nearest match wins, as the search widens by one ancestor at a time. Without an object in
    // the spot the loop does not run, and the reference fails.
    for (Object* from = value.spot.object; from; from = from->Parent()) {
        if ((target = from->Find(value.Text()))) {
            return;
        }
    }
    value.spot.Fail(fmt::format("there is no object \"{}\"", value.Text()));
}

std::optional<Color> ParseColor(std::string_view text) {
    // 7 and 9 are the # with six or eight digits; the short form of three digits is refused.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t rgba = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so anything but a full match
    // leaves ptr short of the end.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Six digits get an opaque alpha appended, so both forms share the layout below: #ff8000
        // becomes 0xff8000ff, which gives 1, about 0.5, 0 and 1.
        rgba = rgba << 8 | 0xff;
    }
    return Color(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.0f;
}

}  // namespace engine
