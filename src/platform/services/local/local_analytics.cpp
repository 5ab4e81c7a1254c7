#include <fmt/core.h>

#include "platform/services/local/conditions.h"
#include "platform/services/local/ledger.h"

namespace engine::local {
namespace {

template <class Interface>
class LocalSink : public Interface {
public:
    explicit LocalSink(Ledger ledger) : ledger_(std::move(ledger)) {}

    void SetUserId(const std::string& id) override { ledger_.Set({{"user_id", id}}); }
    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        ledger_.Add(name, parameters);
    }

protected:
    const Ledger ledger_;
};

class LocalEvents final : public LocalSink<EventAnalytics> {
public:
    using LocalSink::LocalSink;

    void SetSessionTimeout(std::chrono::seconds timeout) override {
        ledger_.Set({{"session_timeout_s", std::to_string(timeout.count())}});
    }
    void SetCollectionEnabled(bool enabled) override { ledger_.Set({{"collection", OnOff(enabled)}}); }
};

class LocalSessions final : public LocalSink<SessionAnalytics> {
public:
    using LocalSink::LocalSink;

    void StartSession(const Settings& settings) override {
        ledger_.Set({{"app_version", settings.app_version},
                     {"longest_pause_ms", std::to_string(settings.longest_pause.count())},
                     {"messaging", OnOff(settings.messaging)},
                     {"logging", OnOff(settings.logging)},
                     {"verbose", OnOff(settings.verbose)},
                     {"crash_reporting", OnOff(settings.crash_reporting)},
                     {"counts_background", OnOff(settings.counts_background)},
                     {"data_sale_opt_out", OnOff(settings.data_sale_opt_out)}});
    }

    void LogPayment(const Payment& payment) override {
        ledger_.Add("payment", {{"title", payment.title},
                                {"product_id", payment.product_id},
                                {"quantity", std::to_string(payment.quantity)},
                                {"price", fmt::format("{}", payment.price)},
                                {"currency", payment.currency},
                                {"transaction_id", payment.transaction_id}});
    }
};

class LocalAttribution final : public LocalSink<Attribution> {
public:
    using LocalSink::LocalSink;

    void SetDebug(bool debug) override { ledger_.Set({{"debug", OnOff(debug)}}); }

    void Initialize(const std::string& /*developer_key*/, const std::string& app_id,
                    ConversionListener& listener) override {
        listener_ = &listener;
        ledger_.Set({{"app_id", app_id}});
    }

    void Start() override {
        Later(Service::kAnalytics, [listener = listener_] {
            if (HealthOf(Service::kAnalytics) == Health::kWorks) {
                listener->onConversionDataSuccess(R"({"campaign":null})");
            } else {
                listener->onConversionDataFail("the service cannot be reached");
            }
        });
    }

private:
    ConversionListener* listener_ = nullptr;
};

class LocalCrashes final : public CrashReports {
public:
    explicit LocalCrashes(Ledger ledger) : ledger_(std::move(ledger)) {}

    void SetUserId(const std::string& id) override { SetKey("user_id", id); }
    void SetKey(const std::string& key, const std::string& value) override { ledger_.Set({{key, value}}); }

private:
    const Ledger ledger_;
};

class LocalUsage final : public UsageStatistics {
public:
    explicit LocalUsage(Ledger ledger) : ledger_(std::move(ledger)) {}

    void Configure(const Settings& settings) override {
        ledger_.Set({{"collection", OnOff(settings.collection)},
                     {"limits_user_tracking", OnOff(settings.limits_user_tracking)},
                     {"device_statistics", OnOff(settings.device_statistics)},
                     {"starts_with_app", OnOff(settings.starts_with_app)}});
    }

private:
    const Ledger ledger_;
};

}  // namespace

std::unique_ptr<EventAnalytics> MakeEventAnalytics(SharedDatabase database) {
    return std::make_unique<LocalEvents>(Ledger(std::move(database), "events"));
}

std::unique_ptr<SessionAnalytics> MakeSessionAnalytics(SharedDatabase database) {
    return std::make_unique<LocalSessions>(Ledger(std::move(database), "sessions"));
}

std::unique_ptr<Attribution> MakeAttribution(SharedDatabase database) {
    return std::make_unique<LocalAttribution>(Ledger(std::move(database), "attribution"));
}

std::unique_ptr<CrashReports> MakeCrashReports(SharedDatabase database) {
    return std::make_unique<LocalCrashes>(Ledger(std::move(database), "crashes"));
}

std::unique_ptr<UsageStatistics> MakeUsageStatistics(SharedDatabase database) {
    return std::make_unique<LocalUsage>(Ledger(std::move(database), "usage"));
}

}  // namespace engine::local
