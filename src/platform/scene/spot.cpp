#include "platform/scene/spot.h"

namespace engine {

std::string DescribeSpot(const Object& object) {
    if (!object.Parent()) {
        return object.Source().empty() ? object.Name() : object.Source() + ':';
    }
    return DescribeSpotBelow(DescribeSpot(*object.Parent()), object);
}

std::string DescribeSpotBelow(const std::string& above, const Object& object) {
    const std::string own =
        object.Source().empty() ? object.Name() : object.Name() + " (from " + object.Source() + ')';
    return above + (above.ends_with(':') ? " " : "/") + own;
}

}  // namespace engine
