#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdLoadListener.h"
#include "platform/sdk/CustomController.h"
#include "platform/sdk/RewardVideoAd.h"
#include "platform/sdk/UserActionListener.h"

namespace platform {

// The game's media as the ad service knows it. The ids and the key are deployment settings:
// never logged or shown.
struct MediaConfig {
    std::int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;
    bool enableDebugLog = false;
    std::string mediaVersion;
    std::string channel;
    std::string gameId;  // the game's client id
};

// What a rewarded video is asked for with.
struct AdRequest {
    std::int64_t spaceId = 0;
    std::string extraInfo;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
};

// One action of the player, reported for the service's statistics.
struct UserAction {
    int type = 0;
    std::int64_t timeMillis = 0;  // since 1970-01-01 00:00:00 UTC
    int amount = 0;
    int winStatus = 0;
};

// The publishing platform's rewarded-video ad service. Call it on the main thread; listeners
// are called later on the service's callback thread, never on the main thread, one at a time in
// the order the events happened, while the game goes on.
class RewardVideoService {
public:
    // Loading or uploading before the service is initialised.
    static constexpr int kNotInitialised = 40001;
    static constexpr int kNoUserActions = 40002;
    // The reward verification's code when the service does not grant the reward.
    static constexpr int kRewardNotVerified = 40003;

    virtual ~RewardVideoService() = default;

    // Asks the system for what the service needs; returns at once.
    virtual void RequestPermissionIfNecessary() = 0;
    // The service is initialised a little later (IsInitialized); again is harmless.
    virtual void Init(const MediaConfig& config, std::shared_ptr<CustomController> controller) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::shared_ptr<RewardVideoAd> CreateRewardVideoAd(const AdRequest& request) = 0;
    virtual void UploadUserActions(std::vector<UserAction> actions,
                                   std::shared_ptr<UserActionListener> listener) = 0;
};

}  // namespace platform
