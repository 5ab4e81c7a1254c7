// Each stand-in service. None calls a listener while it holds a lock: the main loop calls them while it holds
// its own.
#pragma once

#include <memory>

#include "platform/services/local/database.h"
#include "platform/services/services.h"

namespace engine::local {

using SharedDatabase = std::shared_ptr<Database>;

std::unique_ptr<Store> MakeStore(SharedDatabase database);
std::unique_ptr<AdNetwork> MakeAdNetwork();
std::unique_ptr<LoginProvider> MakeLoginProvider(SharedDatabase database);
std::unique_ptr<Cloud> MakeCloud(SharedDatabase database);
std::unique_ptr<EventAnalytics> MakeEventAnalytics(SharedDatabase database);
std::unique_ptr<SessionAnalytics> MakeSessionAnalytics(SharedDatabase database);
std::unique_ptr<Attribution> MakeAttribution(SharedDatabase database);
std::unique_ptr<CrashReports> MakeCrashReports(SharedDatabase database);
std::unique_ptr<UsageStatistics> MakeUsageStatistics(SharedDatabase database);
std::unique_ptr<NativePlugin> MakeNativePlugin();
std::unique_ptr<ShareSheet> MakeShareSheet();

}  // namespace engine::local
