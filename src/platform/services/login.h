#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/clock.h"

namespace engine {

struct AccessToken {
    std::string user_id;
    // A secret: it must not reach a log.
    std::string text;
    clock::WallTime expiry;
};

// What the login provider may report of the app's use by itself.
struct AppEventSettings {
    bool automatic_events = false;
    bool advertiser_tracking = false;
    bool advertiser_id_collection = false;
};

class LoginProvider {
public:
    virtual ~LoginProvider() = default;

    // `view_changed` hears false when the provider's own view covers the app, and true when that is over.
    virtual void Initialize(std::function<void()> done, std::function<void(bool app_shown)> view_changed) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetAppEvents(const AppEventSettings& settings) = 0;
    virtual void ReportActivation() = 0;

    // It may have expired.
    virtual std::optional<AccessToken> CurrentToken() const = 0;
    // `done` comes however it ended; the token tells how.
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) = 0;
    virtual void LogOut() = 0;
};

}  // namespace engine
