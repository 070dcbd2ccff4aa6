#pragma once

#include <memory>

#include "platform/sdk/AccountService.h"
#include "platform/sdk/MinorProtectionService.h"
#include "platform/sdk/RewardVideoService.h"
#include "platform/sdk/ServiceSettings.h"

namespace platform {

// The three platform services a game uses, behind their interfaces.
struct PlatformServices {
    std::unique_ptr<AccountService> account;
    std::unique_ptr<MinorProtectionService> minorProtection;
    std::unique_ptr<RewardVideoService> rewardVideo;
    // How long the game waits for an answer of the account or minor-protection service.
    double timeoutSeconds = 10;

    // The local services of this build, behaving as `settings` say (ServiceSettings::Load() for
    // the deployment's), with the accounts kept in the data folder.
    static PlatformServices Local(const ServiceSettings& settings);
};

}  // namespace platform
