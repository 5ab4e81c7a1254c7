#include "platform/assets/required.h"

#include "platform/base/error.h"

namespace engine {

std::string DescribeSpot(const Object& object) {
    if (!object.Parent()) {
        return object.Source().empty() ? object.Name() : object.Source() + ':';
    }
    const std::string above = DescribeSpot(*object.Parent());
    const std::string own =
        object.Source().empty() ? object.Name() : object.Name() + " (from " + object.Source() + ')';
    return above + (above.ends_with(':') ? " " : "/") + own;
}

void FailMissing(const Object& where, std::string_view part) {
    const std::string spot = DescribeSpot(where);
    throw Error(spot + (spot.ends_with(':') ? " " : ": ") + std::string(part) + " is missing");
}

std::string ComponentName(const std::type_info& type) {
    std::string text = Demangle(type.name());
    if (text.starts_with("engine::")) {
        text.erase(0, 8);
    }
    for (std::size_t at = text.find("::"); at != text.npos; at = text.find("::", at)) {
        text.replace(at, 2, ".");
    }
    return text;
}

}  // namespace engine
