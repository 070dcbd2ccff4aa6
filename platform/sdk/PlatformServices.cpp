#include "platform/sdk/PlatformServices.h"

#include "platform/sdk/LocalAccountService.h"
#include "platform/sdk/LocalMinorProtectionService.h"
#include "platform/sdk/LocalRewardVideoService.h"

namespace platform {

PlatformServices PlatformServices::Local(const ServiceSettings& settings) {
    PlatformServices services;
    services.account = std::make_unique<LocalAccountService>(
        AccountStore::InDataFolder(), settings.latencySeconds, settings.account);
    services.minorProtection = std::make_unique<LocalMinorProtectionService>(
        settings.minorProtection, settings.latencySeconds);
    services.rewardVideo =
        std::make_unique<LocalRewardVideoService>(settings.rewardVideo, settings.latencySeconds);
    services.timeoutSeconds = settings.timeoutSeconds;
    return services;
}

}  // namespace platform
