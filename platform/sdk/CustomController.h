#pragma once

#include <optional>
#include <string>

namespace platform {

// The game's answers to the ad service's privacy questions, which the service may ask at any
// time and from any thread. The local ad network collects no device data, so it asks none.
class CustomController {
public:
    struct Location {
        double latitude = 0;
        double longitude = 0;
    };

    virtual ~CustomController() = default;

    virtual bool CanUseLocation() = 0;
    virtual std::optional<Location> GetLocation() = 0;
    virtual bool CanUsePhoneState() = 0;
    virtual std::string GetDevImei() = 0;
    virtual bool CanUseWifiState() = 0;
    virtual bool CanUseWriteExternal() = 0;
    virtual std::optional<std::string> GetDevOaid() = 0;
    virtual bool CanReadInstalledPackages() = 0;
    virtual bool CanUseAndroidId() = 0;
    virtual std::optional<std::string> GetCustomUserProfile() = 0;
};

}  // namespace platform
