#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

namespace engine {

enum class BannerPosition { kTop, kBottom };

struct AdReward {
    std::string name;
    int amount = 0;
};

// An ad that was asked to show is always reported as closed, also when it never appeared.
class AdListener {
public:
    virtual void OnBannerLoaded() = 0;
    virtual void OnBannerLoadFailed() = 0;
    virtual void OnRewardedAvailabilityChanged(bool available) = 0;
    // Comes before the close. A network may leave the details out.
    virtual void OnRewarded(const std::optional<AdReward>& reward) = 0;
    virtual void OnRewardedClosed() = 0;
    virtual void OnInterstitialReady() = 0;
    virtual void OnInterstitialLoadFailed() = 0;
    virtual void OnInterstitialClosed() = 0;

protected:
    ~AdListener() = default;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& app_key, const std::vector<std::string>& units,
                            AdListener& listener) = 0;
    virtual void SetPaused(bool paused) = 0;

    // The size is in density-independent units.
    virtual void LoadBanner(Int2 size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // The network loads these by itself.
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace engine
