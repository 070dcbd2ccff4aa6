#pragma once

#include <functional>
#include <string>

namespace platform {

struct MinorProtectionConfig {
    std::string gameId;  // the game's client id
    bool showSwitchAccount = true;
    bool useAgeRange = false;
};

// The publishing platform's minor-protection (anti-addiction) service: whether an account may
// play now, and for how long. Call it on the main thread; the callback runs later on the main
// thread with one of the codes below and a text in the service's own words (shown to the player
// as it stands), after a check and when the play time of an account let in runs out.
class MinorProtectionService {
public:
    // The account is signed in to the service; its remaining play time tells whether it may play.
    static constexpr int kSignedIn = 500;
    // Refusals: the player chose to switch accounts; no play at this time of day.
    static constexpr int kSwitchAccount = 1001;
    static constexpr int kPlayTimeRefused = 1030;
    // The play time of an account let in has run out; the game must stop.
    static constexpr int kPlayTimeUsedUp = 1050;
    // The age range before a check, after Exit, or when the configuration uses no ranges.
    static constexpr int kUnknownAge = -1;

    using Callback = std::function<void(int code, const std::string& extra)>;

    virtual ~MinorProtectionService() = default;

    // Before anything else. Calls before it throw std::logic_error.
    virtual void Init(const MinorProtectionConfig& config) = 0;
    virtual bool IsInitialised() const = 0;
    // The one callback; a later registration replaces it.
    virtual void RegisterCallback(Callback callback) = 0;
    // Checks the account with this identity (the profile's unionid) and answers through the
    // callback. A new check replaces one still under way.
    virtual void StartCheck(const std::string& unionid) = 0;
    // What the last answered check found, the play time counted down from then on; 0 seconds
    // and minutes when it refused.
    virtual int AgeRange() const = 0;
    virtual int RemainingTime() const = 0;  // seconds
    virtual int RemainingTimeInMinutes() const = 0;
    // Signs the account out of the service; a check under way is dropped.
    virtual void Exit() = 0;
};

}  // namespace platform
