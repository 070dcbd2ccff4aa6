#pragma once

#include <memory>
#include <string>

namespace platform {

class RewardVideoAd;

// What the game hears while a rewarded video is shown; called on the service's callback thread.
class AdInteractionListener {
public:
    virtual ~AdInteractionListener() = default;

    virtual void OnAdShow(const std::shared_ptr<RewardVideoAd>& ad) = 0;
    virtual void OnAdClick(const std::shared_ptr<RewardVideoAd>& ad) = 0;
    virtual void OnAdClose(const std::shared_ptr<RewardVideoAd>& ad) = 0;
    virtual void OnVideoComplete(const std::shared_ptr<RewardVideoAd>& ad) = 0;
    virtual void OnVideoError(const std::shared_ptr<RewardVideoAd>& ad) = 0;
    virtual void OnSkippedVideo(const std::shared_ptr<RewardVideoAd>& ad) = 0;
    // After a video watched to the end: whether the service grants the reward, and what.
    virtual void OnRewardVerify(const std::shared_ptr<RewardVideoAd>& ad, bool verified,
                                int rewardAmount, const std::string& rewardName, int code,
                                const std::string& message) = 0;
};

}  // namespace platform
