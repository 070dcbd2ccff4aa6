#pragma once

#include <memory>

#include "platform/sdk/PlatformServices.h"

// The platform services of this run, shared by the scenes that sign in and show videos. Made on
// first use from the deployment's settings, over the data folder in use at that moment.
class GameServices {
public:
    GameServices() = delete;

    // Throws platform::ServiceSettingsError when the settings cannot be read.
    static std::shared_ptr<platform::PlatformServices> Get();
    // From now on these instead (tests set the services to answer as they need).
    static void Use(platform::PlatformServices services);
    // The next Get makes them again.
    static void Reset();
};
