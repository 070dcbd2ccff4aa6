/*
 * Sets up the local ad network and hands out ads that share it. Init only schedules the moment the
 * network becomes initialised; ads may be created before that, but their loads fail until then.
 * Uploads are answered after the same latency on the callback thread.
 */
#include "platform/sdk/LocalRewardVideoService.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdk/LocalRewardVideoAd.h"
#include "platform/sdk/ServiceCall.h"

namespace platform {

namespace {

// The name of a setting the configuration lacks, or none; never its value.
const char* MissingSetting(const MediaConfig& config) {
    // Zero and negative ids count as missing. Only the first gap is named, so a configuration
    // lacking both keys and ids needs several rounds to complete.
    if (config.mediaId <= 0) {
        return "media id";
    }
    if (config.mediaKey.empty()) {
        return "media key";
    }
    if (config.gameId.empty()) {
        return "client id";
    }
    return nullptr;
}

}  // namespace

LocalRewardVideoService::LocalRewardVideoService(ServiceSettings::RewardVideo settings,
                                                 double latencySeconds)
    : network_(std::make_shared<LocalAdNetwork>(std::move(settings), latencySeconds)) {}

void LocalRewardVideoService::RequestPermissionIfNecessary() {
    // A desktop grants what the service needs; there is nothing to ask.
    RequireServiceCall(true, "RewardVideoService::RequestPermissionIfNecessary");
}

void LocalRewardVideoService::Init(const MediaConfig& config,
                                   std::shared_ptr<CustomController> controller) {
    RequireServiceCall(true, "RewardVideoService::Init");
    // The controller must be given, but it is neither asked nor kept.
    if (!controller) {
        throw std::invalid_argument("RewardVideoService::Init needs a privacy controller");
    }
    // An incomplete configuration is no exception: the game runs on, and its ad loads answer with
    // an error.
    if (const char* missing = MissingSetting(config)) {
        Log::Warning(std::string("The ad service stays uninitialised: its configuration has no ") +
                     missing);
        return;
    }
    // The step is stored in the network's own scheduler, so a shared pointer here would make the
    // network own itself until the step had run. The raw pointer avoids that cycle.
    network_->scheduler.After(network_->latencySeconds,
                              [network = network_.get()] { network->initialised = true; });
}

std::shared_ptr<RewardVideoAd> LocalRewardVideoService::CreateRewardVideoAd(
    const AdRequest& request) {
    RequireServiceCall(true, "RewardVideoService::CreateRewardVideoAd");
    return std::make_shared<LocalRewardVideoAd>(network_, request);
}

void LocalRewardVideoService::UploadUserActions(std::vector<UserAction> actions,
                                                std::shared_ptr<UserActionListener> listener) {
    RequireServiceCall(true, "RewardVideoService::UploadUserActions");
    if (!listener) {
        throw std::invalid_argument("RewardVideoService::UploadUserActions needs a listener");
    }
    network_->scheduler.After(
        network_->latencySeconds, [network = network_.get(), listener, count = actions.size()] {
            // Whether the service is initialised is read here, after the latency, and copied, so
            // the callback thread does not touch the network's flag. An upload made before Init
            // has finished can therefore still succeed. Only the number of actions is carried
            // along, and an uninitialised service is reported ahead of an empty list.
            network->callbacks.Deliver([listener, initialised = network->initialised, count] {
                if (!initialised) {
                    listener->OnError(kNotInitialised, "The ad service is not initialised");
                } else if (count == 0) {
                    listener->OnError(kNoUserActions, "There were no user actions to upload");
                } else {
                    listener->OnSuccess();
                }
            });
        });
}

}  // namespace platform
