#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A service setting that is missing its form or its file. The message names the setting and
// the file, never a value.
class ServiceSettingsError : public std::runtime_error {
public:
    explicit ServiceSettingsError(const std::string& message) : std::runtime_error(message) {}
};

// A failure a service is set to report: the code and, when given, the message.
struct ServiceFailure {
    int code = 0;
    std::optional<std::string> message;
};

// How the local platform services behave: the "services" section of config/deployment.json.
// Every key may be left out for its default; for example
//
//   "services": {
//     "latencySeconds": 0.3,
//     "timeoutSeconds": 10,
//     "account": {"error": null, "answers": true},
//     "minorProtection": {"code": 500, "remainingSeconds": null, "ageRange": 18,
//                         "error": null, "answers": true},
//     "rewardVideo": {"cacheDelaySeconds": 2.3, "neverCache": false, "loadError": null,
//                     "rewardVerified": true, "videoSeconds": 15}
//   }
//
// "error" ({"code": ..., "message": ...}) makes a service fail every request with it, and
// "answers": false leaves every request unanswered, as a network can. Times are seconds of the
// engine's real time.
struct ServiceSettings {
    // Between every call and its answer.
    double latencySeconds = 0.3;
    // How long the game waits for an answer before it tells the player and gives up; above the
    // latency.
    double timeoutSeconds = 10;

    // How a service answers beside what it is asked.
    struct Network {
        std::optional<ServiceFailure> error;
        bool answers = true;
    };

    Network account;

    struct MinorProtection {
        // The answer to a check: 500 lets the account in, 1001 and 1030 refuse it.
        int code = 500;
        // Play time left after a check that lets in; none: unlimited, as for an adult.
        std::optional<int> remainingSeconds;
        int ageRange = 18;
        Network network;
    } minorProtection;

    struct RewardVideo {
        // From the load request to the signal that the video can be shown.
        double cacheDelaySeconds = 2.3;
        bool neverCache = false;
        // When set, every load fails with it instead.
        std::optional<ServiceFailure> loadError;
        bool rewardVerified = true;
        // How long the video plays before it counts as watched.
        double videoSeconds = 15;
    } rewardVideo;

    // The shipped config/deployment.json, and over it, key by key, the JSON file of the same
    // shape that the environment variable QUILLMERE_SERVICES names. Throws ServiceSettingsError
    // (or std::runtime_error when the config folder is missing).
    static ServiceSettings Load();
    // `deployment` with `overrides` (if any) laid over it.
    static ServiceSettings Load(const std::filesystem::path& deployment,
                                const std::optional<std::filesystem::path>& overrides);
    // The "services" section of a deployment document; `source` names it in errors.
    static ServiceSettings FromDeployment(const nlohmann::json& deployment,
                                          const std::string& source);
};

}  // namespace platform
