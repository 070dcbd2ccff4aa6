#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/sdk/AdInteractionListener.h"
#include "platform/sdk/AdLoadListener.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/sdk/RewardVideoAd.h"
#include "platform/sdk/RewardVideoOverlay.h"
#include "platform/sdk/RewardVideoService.h"

namespace platform {

// A rewarded video of the local ad network. Loading answers "loaded" after the latency and
// "cached" after the cache delay (both from the load call), unless the settings say never to
// cache or to fail; showing plays the RewardVideoOverlay.
class LocalRewardVideoAd : public RewardVideoAd,
                           public std::enable_shared_from_this<LocalRewardVideoAd> {
public:
    LocalRewardVideoAd(std::shared_ptr<LocalAdNetwork> network, AdRequest request);
    ~LocalRewardVideoAd() override;

    AdType AdKind() const override { return AdType::RewardVideo; }
    void SetLoadListener(std::shared_ptr<AdLoadListener> listener) override;
    void LoadAd() override;
    void SetInteractionListener(std::shared_ptr<AdInteractionListener> listener) override;
    void Show() override;
    void Dispose() override;

private:
    enum class State { Idle, Loading, Loaded, Cached, Showing, Shown, Disposed };

    void RequireUsable(const char* operation) const;
    void ScheduleLoad();
    // Runs `step` on the main thread after `seconds` of real time, unless the ad is disposed or
    // gone by then.
    void After(double seconds, std::function<void(LocalRewardVideoAd&)> step);
    // Hands the listener's call with this ad to the callback thread.
    template <class Listener>
    void Tell(const std::shared_ptr<Listener>& listener,
              void (*call)(Listener&, const std::shared_ptr<RewardVideoAd>&));
    void OnWatched();
    void OnClosed(bool watched);
    void CancelPending();

    std::shared_ptr<LocalAdNetwork> network_;
    AdRequest request_;
    State state_ = State::Idle;
    std::shared_ptr<AdLoadListener> loadListener_;
    std::shared_ptr<AdInteractionListener> interactionListener_;
    std::vector<RealTimeScheduler::Id> pending_;
    Ref<RewardVideoOverlay> overlay_;
};

}  // namespace platform
