// The outside services. They are called on the main thread, and answer later on any thread, never inside the
// call. A listener must last until the app quits.
#pragma once

#include <memory>

#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/cloud.h"
#include "platform/services/login.h"
#include "platform/services/native.h"
#include "platform/services/store.h"

namespace engine {

struct Services {
    std::unique_ptr<Store> store;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<LoginProvider> login;
    std::unique_ptr<Cloud> cloud;
    std::unique_ptr<EventAnalytics> events;
    std::unique_ptr<SessionAnalytics> sessions;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<CrashReports> crashes;
    std::unique_ptr<UsageStatistics> usage;
    std::unique_ptr<NativePlugin> native;
    std::unique_ptr<ShareSheet> share;
};

// Services that it replaces must have no work under way: see `StopBackgroundWork`.
void InstallServices(Services services);

// Throws when none are installed.
const Services& GetServices();

}  // namespace engine
