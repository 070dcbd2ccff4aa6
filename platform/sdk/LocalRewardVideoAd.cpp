#include "platform/sdk/LocalRewardVideoAd.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdk/ServiceCall.h"

namespace platform {

namespace {

using AdPointer = std::shared_ptr<RewardVideoAd>;

}  // namespace

LocalRewardVideoAd::LocalRewardVideoAd(std::shared_ptr<LocalAdNetwork> network, AdRequest request)
    : network_(std::move(network)), request_(std::move(request)) {}

// By now the weak pointers to this ad no longer lock, so dismissing the overlay cannot call back
// into it.
LocalRewardVideoAd::~LocalRewardVideoAd() {
    CancelPending();
    if (overlay_) {
        overlay_->Dismiss();
    }
}

void LocalRewardVideoAd::RequireUsable(const char* operation) const {
    RequireServiceCall(true, std::string("RewardVideoAd::") + operation);
    if (state_ == State::Disposed) {
        throw std::logic_error(std::string("RewardVideoAd::") + operation +
                               " was called on a disposed ad");
    }
}

void LocalRewardVideoAd::SetLoadListener(std::shared_ptr<AdLoadListener> listener) {
    RequireUsable("SetLoadListener");
    loadListener_ = std::move(listener);
}

void LocalRewardVideoAd::SetInteractionListener(std::shared_ptr<AdInteractionListener> listener) {
    RequireUsable("SetInteractionListener");
    interactionListener_ = std::move(listener);
}

void LocalRewardVideoAd::LoadAd() {
    RequireUsable("LoadAd");
    if (state_ == State::Showing) {
        throw std::logic_error("RewardVideoAd::LoadAd was called while its video is shown");
    }
    // Steps of an earlier load must not survive, or they could mark the ad Loaded or Cached on
    // behalf of the new one.
    CancelPending();
    state_ = State::Loading;
    ScheduleLoad();
}

void LocalRewardVideoAd::ScheduleLoad() {
    const auto& settings = network_->settings;
    const double latency = network_->latencySeconds;
    // Initialisation is judged at the call, not when the answer arrives. With a latency of 1
    // second, a load made 0.5 seconds after Init fails at 1.5 seconds, although the service was
    // ready at 1. A configured load error takes precedence over the uninitialised one.
    if (!network_->initialised || settings.loadError) {
        After(latency, [](LocalRewardVideoAd& ad) {
            ad.state_ = State::Idle;
            if (const auto listener = ad.loadListener_) {
                const ServiceFailure failure =
                    ad.network_->settings.loadError.value_or(ServiceFailure{
                        RewardVideoService::kNotInitialised, "The ad service is not initialised"});
                // Delivered directly and not through Tell, because OnError takes no ad. The
                // captured pointer keeps the listener alive until it has run.
                ad.network_->callbacks.Deliver(
                    [listener, failure] { listener->OnError(failure.code, failure.message); });
            }
        });
        return;
    }
    After(latency, [](LocalRewardVideoAd& ad) {
        ad.state_ = State::Loaded;
        ad.Tell<AdLoadListener>(
            ad.loadListener_,
            [](AdLoadListener& listener, const AdPointer& self) { listener.OnAdLoaded(self); });
    });
    if (!settings.neverCache) {
        // Both delays count from the load call, and the maximum keeps caching from being due
        // before loading. With a latency of 0.5, a cache delay of 3 gives 0.5 and 3 seconds, while
        // a delay of 0.2 is raised to 0.5.
        After(std::max(settings.cacheDelaySeconds, latency), [](LocalRewardVideoAd& ad) {
            ad.state_ = State::Cached;
            ad.Tell<AdLoadListener>(ad.loadListener_,
                                    [](AdLoadListener& listener, const AdPointer& self) {
                                        listener.OnVideoCached(self);
                                    });
        });
    }
}

void LocalRewardVideoAd::Show() {
    RequireUsable("Show");
    if (state_ != State::Cached) {
        Tell<AdInteractionListener>(interactionListener_,
                                    [](AdInteractionListener& listener, const AdPointer& self) {
                                        listener.OnVideoError(self);
                                    });
        return;
    }
    Scene* scene = Scene::Current();
    if (!scene) {
        throw std::logic_error("RewardVideoAd::Show needs a running scene to show the video in");
    }
    state_ = State::Showing;
    const std::weak_ptr<LocalRewardVideoAd> weak = weak_from_this();
    RewardVideoOverlay::Handlers handlers;
    handlers.onWatched = [weak] {
        if (const auto ad = weak.lock()) {
            ad->OnWatched();
        }
    };
    handlers.onClosed = [weak](bool watched) {
        if (const auto ad = weak.lock()) {
            ad->OnClosed(watched);
        }
    };
    overlay_ =
        RewardVideoOverlay::Build(*scene, network_->settings.videoSeconds, std::move(handlers));
    // Told now, so that a close in the same frame is told after it.
    Tell<AdInteractionListener>(
        interactionListener_,
        [](AdInteractionListener& listener, const AdPointer& self) { listener.OnAdShow(self); });
}

void LocalRewardVideoAd::OnWatched() {
    Tell<AdInteractionListener>(interactionListener_,
                                [](AdInteractionListener& listener, const AdPointer& self) {
                                    listener.OnVideoComplete(self);
                                });
    // The outcome needs more arguments than Tell can pass, so it is delivered here, after
    // OnVideoComplete. Amount and name are the requested ones even when verification fails; only
    // the flag, code and message tell the listener whether to grant the reward.
    const auto listener = interactionListener_;
    if (!listener) {
        return;
    }
    const bool verified = network_->settings.rewardVerified;
    const AdPointer self = shared_from_this();
    network_->callbacks.Deliver([listener, self, verified, request = request_] {
        listener->OnRewardVerify(self, verified, request.rewardAmount, request.rewardName,
                                 verified ? 0 : RewardVideoService::kRewardNotVerified,
                                 verified ? "" : "The reward was not verified");
    });
}

void LocalRewardVideoAd::OnClosed(bool watched) {
    // The ad leaves Showing before the listeners hear of the closing, since LoadAd throws in that
    // state. A video closed early reports OnSkippedVideo and then OnAdClose, a watched one only
    // OnAdClose.
    state_ = State::Shown;
    overlay_ = nullptr;
    if (!watched) {
        Tell<AdInteractionListener>(interactionListener_,
                                    [](AdInteractionListener& listener, const AdPointer& self) {
                                        listener.OnSkippedVideo(self);
                                    });
    }
    Tell<AdInteractionListener>(
        interactionListener_,
        [](AdInteractionListener& listener, const AdPointer& self) { listener.OnAdClose(self); });
}

void LocalRewardVideoAd::Dispose() {
    // Does not use RequireUsable, so disposing of an ad twice is no error.
    RequireServiceCall(true, "RewardVideoAd::Dispose");
    CancelPending();
    if (overlay_) {
        overlay_->Dismiss();
        overlay_ = nullptr;
    }
    loadListener_ = nullptr;
    interactionListener_ = nullptr;
    state_ = State::Disposed;
}

void LocalRewardVideoAd::After(double seconds, std::function<void(LocalRewardVideoAd&)> step) {
    const std::weak_ptr<LocalRewardVideoAd> weak = weak_from_this();
    // The step needs its own id, which exists only once the scheduler has returned it. The shared
    // slot is filled by the assignment below, so the step must not run before that.
    auto id = std::make_shared<RealTimeScheduler::Id>();
    *id = network_->scheduler.After(seconds, [weak, id, step = std::move(step)] {
        if (const auto ad = weak.lock()) {
            // Removed before the step runs, so pending_ holds only steps still to come. The locked
            // pointer keeps the ad alive through the step.
            std::erase(ad->pending_, *id);
            step(*ad);
        }
    });
    pending_.push_back(*id);
}

// The call is a plain function pointer, so the lambdas passed in cannot capture anything. Callers
// name the listener type because it cannot be deduced from a lambda.
template <class Listener>
void LocalRewardVideoAd::Tell(const std::shared_ptr<Listener>& listener,
                              void (*call)(Listener&, const std::shared_ptr<RewardVideoAd>&)) {
    if (!listener) {
        return;
    }
    const AdPointer self = shared_from_this();
    network_->callbacks.Deliver([listener, self, call] { call(*listener, self); });
}

void LocalRewardVideoAd::CancelPending() {
    for (const RealTimeScheduler::Id id : pending_) {
        network_->scheduler.Cancel(id);
    }
    pending_.clear();
}

}  // namespace platform
