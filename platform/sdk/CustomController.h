#pragma once

#include <optional>
#include <string>

namespace platform {

// The game's answers to the ad service's privacy questions, which the service may ask at any
// time and from any thread. The local ad network collects no device data, so it asks none.
// Every question is answered no unless a game overrides it.
class CustomController {
public:
    struct Location {
        double latitude = 0;
        double longitude = 0;
    };

    virtual ~CustomController() = default;

    virtual bool CanUseLocation() { return false; }
    virtual std::optional<Location> GetLocation() { return std::nullopt; }
    virtual bool CanUsePhoneState() { return false; }
    virtual std::string GetDevImei() { return {}; }
    virtual bool CanUseWifiState() { return false; }
    virtual bool CanUseWriteExternal() { return false; }
    virtual std::optional<std::string> GetDevOaid() { return std::nullopt; }
    virtual bool CanReadInstalledPackages() { return false; }
    virtual bool CanUseAndroidId() { return false; }
    virtual std::optional<std::string> GetCustomUserProfile() { return std::nullopt; }
};

}  // namespace platform
