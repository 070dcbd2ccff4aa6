#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class RewardVideoAd;

// What the game hears about loading a rewarded video; called on the service's callback thread.
class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;

    // `message` is none when the service gives no text.
    virtual void OnError(int code, const std::optional<std::string>& message) = 0;
    virtual void OnAdLoaded(const std::shared_ptr<RewardVideoAd>& ad) = 0;
    // The video is ready to show.
    virtual void OnVideoCached(const std::shared_ptr<RewardVideoAd>& ad) = 0;
};

}  // namespace platform
