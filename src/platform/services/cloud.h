#pragma once

#include <string>
#include <vector>

#include "platform/services/task.h"

namespace engine {

// Proof of who the player is.
struct Credential {
    // From the login provider.
    std::string access_token;
};

// Names from the database's root down. The last is the user whose node it is.
using CloudPath = std::vector<std::string>;

// Accounts, and a database in which each reaches only its own nodes. Every task finishes.
class Cloud {
public:
    virtual ~Cloud() = default;

    // Yields whether all that the service needs is there.
    virtual TaskOf<bool> CheckDependencies() = 0;

    // Empty while nobody is signed in. A sign-in lasts across launches.
    virtual std::string UserId() const = 0;
    virtual Task SignInAnonymously() = 0;
    virtual Task SignIn(const Credential& credential) = 0;
    virtual void SignOut() = 0;

    // Yields raw JSON, or the empty text for a node that does not exist.
    virtual TaskOf<std::string> Read(const CloudPath& path) = 0;
    virtual Task Write(const CloudPath& path, const std::string& json) = 0;
    // Lands only while the node still holds exactly `expected`, as one step that no other write can come
    // between; the empty text expects a node that reads as the empty text. Faults when it does not land, as
    // when the service cannot be reached.
    virtual Task WriteIf(const CloudPath& path, const std::string& json, const std::string& expected) = 0;
};

}  // namespace engine
