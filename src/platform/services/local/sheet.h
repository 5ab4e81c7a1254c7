#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace engine::local {

// A service's own screen, over the app. The back key declines the frontmost one.
class Sheet final : public Component {
public:
    using Closed = std::function<void(bool accepted)>;

    struct Form {
        // Of its template.
        std::string name;
        // May be empty.
        std::string accept_button;
        std::string decline_button;
        // What each of these objects shows.
        std::vector<std::pair<std::string, std::string>> texts{};
    };

    // `closed` is called exactly once. A sheet that cannot be shown is declined at once, and null is
    // returned.
    static Object* Open(const Form& form, const Closed& closed);

private:
    void Close(bool accepted);

    Closed closed_;
};

}  // namespace engine::local
