// The nodes of the cloud database under which each user has an entry.
#pragma once

#include <string>
#include <vector>

namespace CFactory {

inline std::vector<std::string> MakeUserInfoNodes() {
    return {"UserInfos"};
}

inline std::vector<std::string> MakePostItemInfoNodes() {
    return {"PostItemInfos"};
}

}  // namespace CFactory
