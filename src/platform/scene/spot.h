// How an error names a built object: by the file that it came from and its path there.
#pragma once

#include <string>

#include "platform/scene/object.h"

namespace engine {

// Where a built object stands: "Prefabs/Global/G_X.json: Contents/Icon (from Prefabs/Kit/Icon.json)", or
// "Prefabs/Engine/E_Block.json:" for the root of a clone. For an object made in code, its path.
std::string DescribeSpot(const Object& object);

// The same, one step at a time, for an object of that name and source: at a root, or below the object that
// stands at `above`.
std::string DescribeRootSpot(const std::string& name, const std::string& source);
std::string DescribeSpotBelow(const std::string& above, const std::string& name, const std::string& source);

}  // namespace engine
