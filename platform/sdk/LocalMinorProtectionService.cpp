/*
 * Plays out a minor-protection check with one configured answer. StartCheck clears the previous
 * outcome and schedules Answer, which fills in the age range and play time and then informs the
 * callback. Init must come first, since the other calls require its configuration.
 */
#include "platform/sdk/LocalMinorProtectionService.h"

#include <stdexcept>
#include <utility>

#include "platform/sdk/ServiceCall.h"

namespace platform {

namespace {

const char* ExtraText(int code) {
    switch (code) {
        case MinorProtectionService::kSwitchAccount:
            return "玩家选择切换账号";
        case MinorProtectionService::kPlayTimeRefused:
            return "当前时段无法进行游戏";
        default:
            return "";
    }
}

}  // namespace

LocalMinorProtectionService::LocalMinorProtectionService(ServiceSettings::MinorProtection answer,
                                                         double latencySeconds)
    : answer_(answer), latency_(latencySeconds) {}

void LocalMinorProtectionService::Init(const MinorProtectionConfig& config) {
    RequireServiceCall(true, "MinorProtectionService::Init");
    if (config.gameId.empty()) {
        throw std::invalid_argument("MinorProtectionService::Init needs the game's client id");
    }
    // A repeated Init replaces the configuration, and a check already under way uses the new one
    // when it answers.
    config_ = config;
}

void LocalMinorProtectionService::RegisterCallback(Callback callback) {
    RequireServiceCall(config_.has_value(), "MinorProtectionService::RegisterCallback");
    callback_ = std::move(callback);
}

void LocalMinorProtectionService::StartCheck(const std::string& unionid) {
    RequireServiceCall(config_.has_value(), "MinorProtectionService::StartCheck");
    if (unionid.empty()) {
        throw std::invalid_argument("MinorProtectionService::StartCheck needs an account identity");
    }
    // Cancels a check still waiting, so of two quick calls only the later one answers.
    Forget();
    pendingCheck_ = scheduler_.After(latency_, [this] { Answer(); });
}

void LocalMinorProtectionService::Answer() {
    // Reset before the callback, so that a check started from inside it keeps its own id and can
    // still be cancelled.
    pendingCheck_.reset();
    const bool letIn = answer_.code == kSignedIn;
    ageRange_ = config_->useAgeRange ? answer_.ageRange : kUnknownAge;
    // A refusal leaves 0 seconds, whatever the setting says. The values are stored before the
    // callback runs, so it can already read them.
    remainingSeconds_ = letIn ? answer_.remainingSeconds.value_or(kUnlimitedSeconds) : 0;
    if (callback_) {
        callback_(answer_.code, ExtraText(answer_.code));
    }
}

void LocalMinorProtectionService::Exit() {
    RequireServiceCall(config_.has_value(), "MinorProtectionService::Exit");
    // The configuration and callback survive, so StartCheck may follow without another Init.
    Forget();
}

void LocalMinorProtectionService::Forget() {
    if (pendingCheck_) {
        scheduler_.Cancel(*pendingCheck_);
        pendingCheck_.reset();
    }
    ageRange_ = kUnknownAge;
    remainingSeconds_ = 0;
}

}  // namespace platform
