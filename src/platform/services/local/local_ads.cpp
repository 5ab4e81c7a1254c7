/*
 * Plays an ad network with the engine's own UI: a banner in the overlay, and sheets for rewarded
 * and interstitial ads. Loads and answers run in the background through Later, so the two flags
 * for loaded ads are atomic. A rewarded ad is loaded from Initialize on and again whenever one
 * closes; an interstitial is loaded only on request. Initialize has to come first, because the
 * answers use the listener without a check.
 */
#include <atomic>
#include <cmath>

#include "platform/assets/required.h"
#include "platform/base/threads.h"
#include "platform/host/device.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/overlay.h"
#include "platform/services/local/sheet.h"
#include "platform/services/local/stand_ins.h"
#include "platform/services/local/words.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine::local {
namespace {

constexpr float kWatchSeconds = 3;
constexpr double kReloadSeconds = 5;
constexpr float kBaseDpi = 160;

// Counts a rewarded ad's seconds down on its sheet, and tells once when they are over.
class Countdown final : public Component {
public:
    explicit Countdown(std::function<void()> on_over) : on_over_(std::move(on_over)) {}

    void OnCreate() override {
        text_ = RequirePart<Text>(*GetObject(), "CountdownText");
        bar_ = RequirePart<Image>(*GetObject(), "CountdownBar");
        Show();
    }

    // The tolerance ends the count even when summed frame times leave a tiny remainder.
    bool IsOver() const { return left_ <= clock::kTolerance; }

private:
    void OnFrame() override {
        if (!IsOver()) {
            left_ -= clock::Delta(TimeBase::kReal);
            Show();
            // Only the frame that crosses the end gets here with this true, as the outer check
            // fails from then on; so on_over_ runs once.
            if (IsOver()) {
                on_over_();
            }
        }
    }

    void Show() {
        // Rounds up: with 2.1 seconds left, the text says 3 while the bar stands at 0.3.
        const int seconds = static_cast<int>(std::ceil(left_));
        text_->SetText(IsOver() ? Word("rewardEarned") : Word("rewardIn") + " " + std::to_string(seconds));
        bar_->SetFillAmount(IsOver() ? 1 : static_cast<float>(1 - left_ / kWatchSeconds));
    }

    std::function<void()> on_over_;
    Handle<Text> text_;
    Handle<Image> bar_;
    double left_ = kWatchSeconds;
};

class LocalAds final : public AdNetwork {
public:
    void Initialize(const std::string& /*app_key*/, const std::vector<std::string>& /*units*/,
                    AdListener& listener) override {
        listener_ = &listener;
        LoadRewarded();
    }

    // An ad runs on frames, and those stop with the app.
    void SetPaused(bool /*paused*/) override {}

    void LoadBanner(Int2 size, BannerPosition position) override {
        banner_size_ = size;
        banner_position_ = position;
        // Health is asked when the answer runs, so a condition set during the wait still counts.
        Later(Service::kAds,
              [this] { Works() ? listener_->OnBannerLoaded() : listener_->OnBannerLoadFailed(); });
    }

    void DisplayBanner() override {
        if (!banner_) {
            banner_ = AddToOverlay("BannerSlot", "AdBanner");
        }
        // Anchors and pivot share this point, so the banner touches its edge of the screen and
        // grows inward from there.
        const Vec2 edge{0.5f, banner_position_ == BannerPosition::kTop ? 1 : 0};
        const float units_per_pixel = banner_->Parent()->GetRect()->Size().y / device::ScreenSize().y;
        Rect& rect = banner_->EnsureRect();
        rect.SetAnchors(edge, edge);
        rect.SetPivot(edge);
        rect.SetAnchoredPosition({0, 0});
        // Goes from density-independent units to pixels and on to the overlay's units. A height of
        // 50 at 320 dpi is 100 pixels; under a parent 1080 units high on a screen of 2160 pixels,
        // that makes 50 units.
        rect.SetSize(Vec2(banner_size_) * (device::Dpi() / kBaseDpi * units_per_pixel));
        banner_->SetActive(true);
    }

    void HideBanner() override {
        if (banner_) {
            banner_->SetActive(false);
        }
    }

    // Clears the handle as well, so that the next DisplayBanner builds a new banner.
    void DestroyBanner() override { Discard(std::exchange(banner_, nullptr)); }

    // Only a refusing service hides a loaded ad. While the service fails, the ad still counts as
    // available, and ShowRewarded then goes straight to the close.
    bool IsRewardedAvailable() const override { return has_rewarded_ && !Refuses(); }

    void ShowRewarded() override {
        // The exchange uses the ad up, so a second call before the next load shows nothing and
        // only reports the close.
        if (!has_rewarded_.exchange(false)) {
            Later(Service::kAds, [this] { listener_->OnRewardedClosed(); });
            return;
        }
        RunInBackground(0, [this] { listener_->OnRewardedAvailabilityChanged(false); });
        // The service may have stopped working since the load. The ad is then spent without a
        // sheet or a reward, but the close is still told and the next load starts.
        if (!Works()) {
            CloseRewarded();
        } else if (Object* sheet =
                       Sheet::Open({"RewardedAdSheet", "", "CloseBtn"}, [this](bool) { CloseRewarded(); })) {
            // As a network does, the reward is told as the ad ends, while its sheet is still up.
            sheet->Add(std::make_unique<Countdown>([this] {
                Later(Service::kAds, [this] { listener_->OnRewarded(AdReward{"Reward", 1}); });
            }));
        }
    }

    void LoadInterstitial() override {
        Later(Service::kAds, [this] {
            has_interstitial_ = Works();
            has_interstitial_ ? listener_->OnInterstitialReady() : listener_->OnInterstitialLoadFailed();
        });
    }

    bool IsInterstitialReady() const override { return has_interstitial_ && !Refuses(); }

    void ShowInterstitial() override {
        const auto closed = [this](bool) {
            Later(Service::kAds, [this] { listener_->OnInterstitialClosed(); });
        };
        // The exchange stands first, so the ad is used up even when the service no longer works.
        if (has_interstitial_.exchange(false) && Works()) {
            Sheet::Open({"AdSheet", "", "CloseBtn"}, closed);
        } else {
            closed(false);
        }
    }

private:
    static bool Works() { return HealthOf(Service::kAds) == Health::kWorks; }
    static bool Refuses() { return HealthOf(Service::kAds) == Health::kRefuses; }

    void LoadRewarded() {
        Later(Service::kAds, [this] {
            const bool loaded = Works();
            has_rewarded_ = loaded;
            listener_->OnRewardedAvailabilityChanged(loaded);
            if (!loaded) {
                // Repeats until a load succeeds. Without extra delay, an attempt ends about every
                // 5.1 seconds: 5 of waiting and 0.1 of latency.
                RunInBackground(kReloadSeconds, [this] { LoadRewarded(); });
            }
        });
    }

    // Starts the next load along with the report, so the game never has to ask for a rewarded ad.
    void CloseRewarded() {
        Later(Service::kAds, [this] { listener_->OnRewardedClosed(); });
        LoadRewarded();
    }

    AdListener* listener_ = nullptr;
    std::atomic<bool> has_rewarded_ = false;
    std::atomic<bool> has_interstitial_ = false;

    // For the main thread only.
    Int2 banner_size_{0, 0};
    BannerPosition banner_position_ = BannerPosition::kBottom;
    Handle<Object> banner_;
};

}  // namespace

std::unique_ptr<AdNetwork> MakeAdNetwork() {
    return std::make_unique<LocalAds>();
}

}  // namespace engine::local
