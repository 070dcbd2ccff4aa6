#include "platform/sdk/LocalMinorProtectionService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/Time.h"
#include "platform/sdk/ServiceCall.h"

namespace platform {

namespace {

const char* ExtraText(int code) {
    switch (code) {
        case MinorProtectionService::kSwitchAccount:
            return "玩家选择切换账号";
        case MinorProtectionService::kPlayTimeRefused:
            return "当前时段无法进行游戏";
        case MinorProtectionService::kPlayTimeUsedUp:
            return "今日游戏时长已用完";
        default:
            return "";
    }
}

}  // namespace

LocalMinorProtectionService::LocalMinorProtectionService(ServiceSettings::MinorProtection answer,
                                                         double latencySeconds)
    : answer_(std::move(answer)), latency_(latencySeconds) {}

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
    Forget();
    unionid_ = unionid;
    if (answer_.network.answers) {
        pendingCheck_ = scheduler_.After(latency_, [this] { Answer(); });
    }
}

int LocalMinorProtectionService::RemainingTime() const {
    if (grantedSeconds_ == kUnlimitedSeconds || grantedSeconds_ == 0) {
        return grantedSeconds_;
    }
    const double left = grantedSeconds_ - (Time::realtimeSinceStartup - letInAt_);
    return static_cast<int>(std::clamp(std::ceil(left), 0.0, static_cast<double>(grantedSeconds_)));
}

void LocalMinorProtectionService::Answer() {
    pendingCheck_.reset();
    ageRange_ = config_->useAgeRange ? answer_.ageRange : kUnknownAge;
    if (const auto& error = answer_.network.error) {
        Tell(error->code, error->message.value_or(""));
        return;
    }
    if (answer_.code == kSignedIn) {
        StartPlayClock();
    }
    Tell(answer_.code, ExtraText(answer_.code));
}

void LocalMinorProtectionService::Tell(int code, const std::string& extra) const {
    if (callback_) {
        callback_(code, extra);
    }
}

void LocalMinorProtectionService::StartPlayClock() {
    if (!answer_.remainingSeconds) {
        grantedSeconds_ = kUnlimitedSeconds;
        return;
    }
    const double left = *answer_.remainingSeconds - usedSeconds_[unionid_];
    grantedSeconds_ = static_cast<int>(std::max(0.0, std::ceil(left)));
    letInAt_ = Time::realtimeSinceStartup;
    if (grantedSeconds_ > 0) {
        playClock_ = scheduler_.After(grantedSeconds_, [this] { PlayTimeUsedUp(); });
    }
}

void LocalMinorProtectionService::PlayTimeUsedUp() {
    playClock_.reset();
    usedSeconds_[unionid_] += grantedSeconds_;
    grantedSeconds_ = 0;
    Tell(kPlayTimeUsedUp, ExtraText(kPlayTimeUsedUp));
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
    if (playClock_) {
        scheduler_.Cancel(*playClock_);
        playClock_.reset();
        usedSeconds_[unionid_] += grantedSeconds_ - RemainingTime();
    }
    ageRange_ = kUnknownAge;
    grantedSeconds_ = 0;
}

}  // namespace platform
