// Reading the values of a data file. A value of the wrong kind, and a field that nobody reads, is an error
// that names the file and the spot.
#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/asset.h"
#include "platform/assets/required.h"
#include "platform/base/geometry.h"
#include "platform/scene/object.h"

namespace engine {

// Where a value stands. The text for an error is put together only when there is one.
struct Spot {
    const Spot* outer = nullptr;
    std::string_view name;
    // The object whose references are being looked up, if any.
    Object* object = nullptr;
    // The position in a list, for a spot without a name.
    std::size_t index = 0;
    // The templates that the object of this spot is built from, when it is built from any.
    std::string_view origin;

    Spot Inner(std::string_view inner_name) const { return {this, inner_name, object}; }
    [[noreturn]] void Fail(std::string_view problem) const;
};

struct Value {
    const nlohmann::ordered_json& json;
    Spot spot;

    bool IsNull() const;
    std::string_view Text() const;
    std::size_t ListSize() const;
    Value operator[](std::size_t index) const;
};

// The members of one JSON object.
class Fields {
public:
    explicit Fields(const Value& value);

    // Marks the field as read.
    std::optional<Value> Take(std::string_view key);

    // Leaves `target` as it is when the field is absent, and tells whether it was there. Reads whatever has a
    // `ReadValue`; a record of yours gets one through `void ReadFields(engine::Fields&, Record&)`.
    template <class T>
    bool Read(std::string_view key, T& target) {
        const auto value = Take(key);
        if (value) {
            ReadValue(*value, target);
        }
        return value.has_value();
    }

    // The same, for a field that the reader cannot do without.
    template <class T>
    void ReadRequired(std::string_view key, T& target) {
        if (!Read(key, target)) {
            Fail(std::string(key) + " is missing");
        }
    }

    // One of a few words.
    template <class T>
    bool Choose(std::string_view key, T& target,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
        const auto value = Take(key);
        if (!value) {
            return false;
        }
        std::string words;
        for (const auto& [word, choice] : choices) {
            if (word == value->Text()) {
                target = choice;
                return true;
            }
            words.append(" ").append(word);
        }
        value->spot.Fail("expected one of:" + words);
    }

    void RejectUnread() const;
    [[noreturn]] void Fail(std::string_view problem) const { value_.spot.Fail(problem); }

private:
    Value value_;
    std::vector<std::string_view> taken_;
};

void ReadValue(const Value& value, bool& target);
void ReadValue(const Value& value, int& target);
void ReadValue(const Value& value, float& target);
void ReadValue(const Value& value, std::string& target);
// [x, y], or one number for both.
void ReadValue(const Value& value, Vec2& target);
// [x, y, z], [x, y] which leaves z as it is, or one number for all.
void ReadValue(const Value& value, Vec3& target);
// [left, top, right, bottom]
void ReadValue(const Value& value, Insets& insets);
// "#rrggbb", "#rrggbbaa", or a name from the palette.
void ReadValue(const Value& value, Color& target);
// A path as `Object::Find` takes it, looked up below the component's object, then below each ancestor.
void ReadValue(const Value& value, Handle<Object>& target);

template <std::derived_from<Component> T>
void ReadValue(const Value& value, Handle<T>& target) {
    Handle<Object> object;
    ReadValue(value, object);
    target = object->Get<T>();
    if (!target) {
        // It may lack it because a template that it is built from is damaged.
        value.spot.Fail(DescribeSpot(*object) + " has no " + ComponentName(typeid(T)));
    }
}

// A resource path, or null for none.
template <std::derived_from<Asset> T>
void ReadValue(const Value& value, std::shared_ptr<T>& target) {
    target = value.IsNull() ? nullptr : assets::Load<T>(value.Text());
    if (!target && !value.IsNull()) {
        value.spot.Fail("there is no asset " + std::string(value.Text()));
    }
}

// By its number; `Fields::Choose` reads one by name.
template <class T>
requires std::is_enum_v<T>
void ReadValue(const Value& value, T& target) {
    int number = 0;
    ReadValue(value, number);
    target = static_cast<T>(number);
}

template <class T>
requires requires(Fields& fields, T& record) {
    ReadFields(fields, record);
}
void ReadValue(const Value& value, T& target) {
    Fields fields(value);
    ReadFields(fields, target);
    fields.RejectUnread();
}

template <class T>
void ReadValue(const Value& value, std::vector<T>& target) {
    target.assign(value.ListSize(), T{});
    for (std::size_t i = 0; i < target.size(); ++i) {
        ReadValue(value[i], target[i]);
    }
}

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
