#pragma once

#include <limits>
#include <optional>

#include "platform/sdk/MinorProtectionService.h"
#include "platform/sdk/RealTimeScheduler.h"
#include "platform/sdk/ServiceSettings.h"

namespace platform {

// The minor-protection service of this build: every check gets the answer its setting names
// (code 500 with the set play time, unlimited by default, or a refusal), `latencySeconds` of
// real time after the call.
class LocalMinorProtectionService : public MinorProtectionService {
public:
    // The play time reported for an account without a limit.
    static constexpr int kUnlimitedSeconds = std::numeric_limits<int>::max();

    LocalMinorProtectionService(ServiceSettings::MinorProtection answer, double latencySeconds);

    void Init(const MinorProtectionConfig& config) override;
    void RegisterCallback(Callback callback) override;
    void StartCheck(const std::string& unionid) override;
    int AgeRange() const override { return ageRange_; }
    int RemainingTime() const override { return remainingSeconds_; }
    int RemainingTimeInMinutes() const override { return remainingSeconds_ / 60; }
    void Exit() override;

private:
    void Answer();
    void Forget();

    ServiceSettings::MinorProtection answer_;
    double latency_;
    std::optional<MinorProtectionConfig> config_;
    Callback callback_;
    int ageRange_ = kUnknownAge;
    int remainingSeconds_ = 0;
    RealTimeScheduler scheduler_;
    std::optional<RealTimeScheduler::Id> pendingCheck_;
};

}  // namespace platform
