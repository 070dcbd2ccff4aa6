#pragma once

#include <memory>

#include "platform/sdk/LocalAdNetwork.h"
#include "platform/sdk/RewardVideoService.h"
#include "platform/sdk/ServiceSettings.h"

namespace platform {

// The rewarded-video service of this build: it initialises `latencySeconds` of real time after
// Init (when the media configuration names a media id, a key and the client id), serves
// LocalRewardVideoAd videos as its settings say, and answers uploads of user actions.
class LocalRewardVideoService : public RewardVideoService {
public:
    LocalRewardVideoService(ServiceSettings::RewardVideo settings, double latencySeconds);

    void RequestPermissionIfNecessary() override;
    void Init(const MediaConfig& config, std::shared_ptr<CustomController> controller) override;
    bool IsInitialized() const override { return network_->initialised; }
    std::shared_ptr<RewardVideoAd> CreateRewardVideoAd(const AdRequest& request) override;
    void UploadUserActions(std::vector<UserAction> actions,
                           std::shared_ptr<UserActionListener> listener) override;

    // The thread the listeners are called on (tests).
    std::thread::id CallbackThreadId() const { return network_->callbacks.id(); }

private:
    std::shared_ptr<LocalAdNetwork> network_;
};

}  // namespace platform
