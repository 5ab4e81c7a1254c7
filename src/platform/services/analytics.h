// The services that only listen. None of them reports a failure.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class EventSink {
public:
    virtual ~EventSink() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

// The analytics that come with the cloud.
class EventAnalytics : public EventSink {
public:
    // The purchase event that the service's own reports understand, and its parameters.
    static constexpr const char* kPurchase = "purchase";
    static constexpr const char* kItemId = "item_id";
    static constexpr const char* kItemName = "item_name";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kQuantity = "quantity";
    static constexpr const char* kPrice = "price";
    static constexpr const char* kTransactionId = "transaction_id";

    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

// Analytics that follow visits and payments.
class SessionAnalytics : public EventSink {
public:
    struct Settings {
        std::string api_key;
        std::string app_version;
        // A pause in the background that is shorter does not end the session.
        std::chrono::milliseconds longest_pause{};
        bool messaging = false;
        bool logging = false;
        bool verbose = false;
        bool crash_reporting = false;
        bool counts_background = false;
        bool data_sale_opt_out = false;
    };

    struct Payment {
        std::string title;
        std::string product_id;
        int quantity = 0;
        double price = 0;
        std::string currency;
        std::string transaction_id;
    };

    virtual void StartSession(const Settings& settings) = 0;
    virtual void LogPayment(const Payment& payment) = 0;
};

class ConversionListener {
public:
    virtual void onConversionDataSuccess(const std::string& conversion) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attribution) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

protected:
    ~ConversionListener() = default;
};

// Tells which campaign brought the player.
class Attribution : public EventSink {
public:
    virtual void SetDebug(bool debug) = 0;
    virtual void Initialize(const std::string& developer_key, const std::string& app_id,
                            ConversionListener& listener) = 0;
    virtual void Start() = 0;
};

class CrashReports {
public:
    virtual ~CrashReports() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetKey(const std::string& key, const std::string& value) = 0;
};

// What the engine itself may report.
class UsageStatistics {
public:
    struct Settings {
        bool collection = false;
        bool limits_user_tracking = false;
        bool device_statistics = false;
        bool starts_with_app = false;
    };

    virtual ~UsageStatistics() = default;

    virtual void Configure(const Settings& settings) = 0;
};

}  // namespace engine
