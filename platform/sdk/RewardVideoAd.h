#pragma once

#include <memory>
#include <string_view>

namespace platform {

class AdLoadListener;
class AdInteractionListener;

enum class AdType { RewardVideo };

// The kind of an ad as the service names it in its reports.
constexpr std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::RewardVideo:
            return "RewardVideo";
    }
    return "";
}

// One rewarded video of the ad service, made by RewardVideoService::CreateRewardVideoAd.
// Call it on the main thread, except AdKind, which any thread may read. Its listeners are
// called later, on the service's callback thread, with the ad itself.
class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;

    virtual AdType AdKind() const = 0;
    virtual void SetLoadListener(std::shared_ptr<AdLoadListener> listener) = 0;
    // Fetches the video: the load listener hears "loaded", then "cached" once it can be shown,
    // or an error. Loading again starts over.
    virtual void LoadAd() = 0;
    virtual void SetInteractionListener(std::shared_ptr<AdInteractionListener> listener) = 0;
    // Plays the cached video full screen: the interaction listener hears "shown", then either
    // "video complete" and the reward verification (watched to the end), or "skipped" (closed
    // before), and "closed" when the player closes it. A video that is not cached, or was shown
    // already, reports "video error" instead.
    virtual void Show() = 0;
    // Ends everything the ad does, the video on screen included; its listeners hear no more.
    virtual void Dispose() = 0;
};

}  // namespace platform
