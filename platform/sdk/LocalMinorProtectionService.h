#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/MinorProtectionService.h"
#include "platform/sdk/RealTimeScheduler.h"
#include "platform/sdk/ServiceSettings.h"

namespace platform {

// The minor-protection service of this build: every check gets the answer its setting names
// (code 500 with the set play time, unlimited by default, or a refusal), `latencySeconds` of
// real time after the call, or fails or never comes as its network setting says. A limited play
// time counts down on real time from the let-in; when it runs out the callback hears
// kPlayTimeUsedUp, and a later check of that account in this run finds the time it used gone.
class LocalMinorProtectionService : public MinorProtectionService {
public:
    // The play time reported for an account without a limit.
    static constexpr int kUnlimitedSeconds = std::numeric_limits<int>::max();

    LocalMinorProtectionService(ServiceSettings::MinorProtection answer, double latencySeconds);

    void Init(const MinorProtectionConfig& config) override;
    bool IsInitialised() const override { return config_.has_value(); }
    void RegisterCallback(Callback callback) override;
    void StartCheck(const std::string& unionid) override;
    int AgeRange() const override { return ageRange_; }
    int RemainingTime() const override;
    int RemainingTimeInMinutes() const override { return RemainingTime() / 60; }
    void Exit() override;

private:
    void Answer();
    void Tell(int code, const std::string& extra) const;
    void StartPlayClock();
    void PlayTimeUsedUp();
    void Forget();

    ServiceSettings::MinorProtection answer_;
    double latency_;
    std::optional<MinorProtectionConfig> config_;
    Callback callback_;
    std::string unionid_;
    int ageRange_ = kUnknownAge;
    // What the answer granted, and when; an unlimited grant never runs out.
    int grantedSeconds_ = 0;
    double letInAt_ = 0;
    // The play time each account has used in this run.
    std::map<std::string, double> usedSeconds_;
    RealTimeScheduler scheduler_;
    std::optional<RealTimeScheduler::Id> pendingCheck_;
    std::optional<RealTimeScheduler::Id> playClock_;
};

}  // namespace platform
