#pragma once

#include <utility>

#include "platform/sdk/CallbackThread.h"
#include "platform/sdk/RealTimeScheduler.h"
#include "platform/sdk/ServiceSettings.h"

namespace platform {

// What the local rewarded-video service and its ads share: the settings that decide each
// outcome, the real-time delays and the callback thread. Ads keep it alive after the service.
struct LocalAdNetwork {
    LocalAdNetwork(ServiceSettings::RewardVideo settings, double latencySeconds)
        : settings(std::move(settings)), latencySeconds(latencySeconds) {}

    const ServiceSettings::RewardVideo settings;
    const double latencySeconds;
    bool initialised = false;
    RealTimeScheduler scheduler;
    CallbackThread callbacks;
};

}  // namespace platform
