#include <atomic>
#include <sstream>

#include <fmt/ranges.h>

#include "platform/base/threads.h"
#include "platform/services/local/accounts.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/device_note.h"
#include "platform/services/local/ledger.h"
#include "platform/services/local/sheet.h"

namespace engine::local {
namespace {

using std::chrono::system_clock;

constexpr std::chrono::days kTokenLife{60};

class LocalLogin final : public LoginProvider {
public:
    explicit LocalLogin(const SharedDatabase& database) : database_(database), ledger_(database, "login") {}

    void Initialize(std::function<void()> done, std::function<void(bool)> view_changed) override {
        view_changed_ = std::move(view_changed);
        Later(Service::kLogin, [this, done] {
            initialized_ = HealthOf(Service::kLogin) != Health::kFails;
            done();
        });
    }

    bool IsInitialized() const override { return initialized_; }

    void SetAppEvents(const AppEventSettings& settings) override {
        ledger_.Set({{"automatic_events", OnOff(settings.automatic_events)},
                     {"advertiser_tracking", OnOff(settings.advertiser_tracking)},
                     {"advertiser_id_collection", OnOff(settings.advertiser_id_collection)}});
    }

    void ReportActivation() override { ledger_.Add("activated"); }

    std::optional<AccessToken> CurrentToken() const override {
        AccessToken token;
        // Unsigned and 32 bits wide, so that no damaged note is beyond the clock's range.
        std::uint32_t expiry = 0;
        if (!(std::istringstream(note_.Get()) >> token.user_id >> token.text >> expiry)) {
            return std::nullopt;
        }
        token.expiry = system_clock::from_time_t(expiry);
        return token;
    }

    void LogIn(const std::vector<std::string>& permissions, std::function<void()> done) override {
        if (HealthOf(Service::kLogin) == Health::kFails) {
            Later(Service::kLogin, done);
            return;
        }
        RunInBackground(0, std::bind_front(view_changed_, false));
        Sheet::Open({"LoginSheet", "AllowBtn", "CancelBtn"}, [=, this](bool allowed) {
            RunInBackground(0, std::bind_front(view_changed_, true));
            Later(Service::kLogin, [=, this] {
                if (allowed && HealthOf(Service::kLogin) == Health::kWorks) {
                    Try([&] { IssueToken(permissions); });
                }
                done();
            });
        });
    }

    void LogOut() override { note_.Set(""); }

private:
    void IssueToken(const std::vector<std::string>& permissions) {
        const std::string token = RandomKey();
        const std::string expiry = std::to_string(system_clock::to_time_t(clock::Now() + kTokenLife));
        const std::string player = Account();
        database_->Run("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                       {token, player, fmt::format("{}", fmt::join(permissions, " ")), expiry});
        note_.Set(fmt::format("{} {} {}", player, token, expiry));
    }

    const SharedDatabase database_;
    const Ledger ledger_;
    DeviceNote note_{"login"};
    std::atomic<bool> initialized_ = false;
    std::function<void(bool)> view_changed_;
};

}  // namespace

std::unique_ptr<LoginProvider> MakeLoginProvider(SharedDatabase database) {
    return std::make_unique<LocalLogin>(database);
}

}  // namespace engine::local
