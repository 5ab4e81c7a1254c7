/*
 * Builds an object's spot by recursing up to its root and adding one step per level on the way
 * back.
 */
#include "platform/scene/spot.h"

namespace engine {

std::string DescribeSpot(const Object& object) {
    if (!object.Parent()) {
        return DescribeRootSpot(object.Name(), object.Source());
    }
    return DescribeSpotBelow(DescribeSpot(*object.Parent()), object.Name(), object.Source());
}

std::string DescribeRootSpot(const std::string& name, const std::string& source) {
    return source.empty() ? name : source + ':';
}

std::string DescribeSpotBelow(const std::string& above, const std::string& name, const std::string& source) {
    const std::string own = source.empty() ? name : name + " (from " + source + ')';
    // A root with a source ends in a colon: "A.json:" leads to "A.json: Icon", but a plain "Menu"
    // to "Menu/Icon".
    return above + (above.ends_with(':') ? " " : "/") + own;
}

}  // namespace engine
