// The rewarded-video side of the offline panel.
#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "Static/Deployment.h"
#include "Static/Settings.h"
#include "UI/OfflinePanel.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"

namespace {

using platform::RewardVideoAd;

constexpr const char* kServiceTag = "[激励视频]";
// Together with the step length this makes a wait of ten seconds.
constexpr int kWaitSteps = 100;  // tenths of a second
constexpr double kWaitStepSeconds = 0.1;
// A step that ends exactly on its moment counts, whatever the rounding of the clock.
constexpr double kStepTolerance = 1e-6;
// The name and amount only accompany the request to the service. The payout uses
// Settings::rewardBeiLv, and the amount the service reports back is merely displayed.
constexpr const char* kRewardName = "离线收益翻倍";
constexpr int kRewardAmount = 9;

// A service callback's work, done on the main thread while the panel lives.
void OnMainThread(const platform::Ref<OfflinePanel>& example,
                  std::function<void(OfflinePanel&)> action) {
    // The reference is tested when the posted work runs, not when it is posted, because the panel
    // may be destroyed in between.
    platform::MainThread::Post([example, action = std::move(action)] {
        if (example) {
            action(*example);
        }
    });
}

// The line is finished on the calling thread; only the writing to the label waits for the main
// thread.
void ShowLater(const platform::Ref<OfflinePanel>& example, std::string line) {
    OnMainThread(example, [line = std::move(line)](OfflinePanel& panel) { panel.ShowText(line); });
}

std::string KindOf(const std::shared_ptr<RewardVideoAd>& ad) {
    return ad ? std::string(platform::AdTypeName(ad->AdKind())) : "NULL";
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// Must be called inside the callback itself: after a hand-over the thread comparison would
// describe the main thread instead of the service's.
std::string LoadLine(const std::shared_ptr<RewardVideoAd>& ad, const char* event) {
    const bool onMainThread = std::this_thread::get_id() == OfflinePanel::mainThreadId;
    return KindOf(ad) + "素材 " + event + " 完毕! ad != null: " + Bool(ad != nullptr) +
           " Thread On MainThread: " + Bool(onMainThread);
}

// 10, 9.9 ... 0.1: tenths in their shortest form.
std::string Countdown(int tenths) {
    // 100 gives "10", 99 gives "9.9" and 5 gives "0.5".
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

// A numeric deployment setting; none when it is not a positive number.
std::optional<std::int64_t> SettingNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits of a value that fits. An empty text or an overflow sets the
    // error, "12a" stops before the end, and "0" or "-3" fails the last test.
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// Returns nothing when the id is unusable, and Init then tells the player instead of passing a bad
// configuration to the service.
std::optional<platform::MediaConfig> Media() {
    const Deployment& deployment = Deployment::Get();
    const auto mediaId = SettingNumber(deployment.adMediaId);
    if (!mediaId) {
        platform::Log::Error("The deployment setting \"adMediaId\" is not a positive number");
        return std::nullopt;
    }
    platform::MediaConfig config;
    config.mediaId = *mediaId;
    config.mediaName = "Quillmere";
    config.mediaKey = deployment.adMediaKey;
    config.enableDebugLog = true;
    config.mediaVersion = "1";
    config.channel = deployment.channel;
    config.gameId = Settings::gameID();
    return config;
}

}  // namespace

void OfflinePanel::OnDestroy() {
    if (_rewardVideoAd) {
        // The ad is released along with the panel; callbacks posted but not yet run are dropped by
        // the check in OnMainThread.
        _rewardVideoAd->Dispose();
        _rewardVideoAd = nullptr;
    }
}

// Starts one attempt: one coroutine loads the video while the other waits for it and plays it.
// Both buttons stay disabled until the wait ends, so neither a second press nor a plain claim can
// interrupt it.
void OfflinePanel::OnAdRewardClick() {
    SetButtonsInteractable(false);
    // Cleared before loading starts, or the signal left by an earlier video would end the new wait
    // at once.
    flag = false;
    // Raised before the coroutines start, since each copies the number to recognise its own
    // attempt.
    ++attempt_;
    RequestPermission();
    Init();
    StartCoroutine(LoadRewardVideoAd(false));
    StartCoroutine(AdPlay());
}

void OfflinePanel::RequestPermission() {
    if (rewardVideoService) {
        rewardVideoService->RequestPermissionIfNecessary();
    }
    ShowText("请求权限");
}

void OfflinePanel::Init() {
    if (!rewardVideoService) {
        ShowText("广告服务不可用");
        return;
    }
    const auto media = Media();
    if (!media) {
        ShowText("广告服务设置有误，无法初始化");
        return;
    }
    rewardVideoService->Init(*media, std::make_shared<FormalCustomControllerWrapper>(this));
    ShowText("初始化完毕");
}

// Prepares the service if needed, replaces the previous ad and begins loading. It finishes without
// waiting for the video; the listener reports the outcome through flag or failedAttempt_.
platform::Routine OfflinePanel::LoadRewardVideoAd(bool horizontal) {
    static_cast<void>(horizontal);  // both orientations share one space id
    if (!rewardVideoService) {
        co_return;
    }
    const int attempt = attempt_;
    if (!rewardVideoService->IsInitialized()) {
        ShowText("广告服务尚未初始化，现在初始化");
        Init();
        while (!rewardVideoService->IsInitialized()) {
            co_await platform::NextFrame{};
            // Checked after every frame because a newer press may have come during the pause.
            // Without it, the older coroutine would go on to dispose of the newer attempt's ad.
            if (attempt != attempt_) {
                co_return;
            }
        }
        ShowText("广告服务初始化完成");
    }
    // The panel holds one ad at a time, so the former one is released before its pointer is
    // replaced.
    if (_rewardVideoAd) {
        _rewardVideoAd->Dispose();
        _rewardVideoAd = nullptr;
    }
    const auto spaceId = SettingNumber(Deployment::Get().spaceId);
    if (!spaceId) {
        platform::Log::Error("The deployment setting \"spaceId\" is not a positive number");
        ShowText("广告位设置有误，无法请求视频");
        co_return;
    }
    platform::AdRequest request;
    request.spaceId = *spaceId;
    request.extraInfo = "{}";
    request.rewardName = kRewardName;
    request.rewardAmount = kRewardAmount;
    request.userId = "123";
    _rewardVideoAd = rewardVideoService->CreateRewardVideoAd(request);
    // Attached before LoadAd so that no early callback is missed. It carries the attempt number so
    // a failure can be matched to its press.
    _rewardVideoAd->SetLoadListener(std::make_shared<RewardVideoAdLoadListener>(this, attempt));
    _rewardVideoAd->LoadAd();
}

// Polls for the cached video about every tenth of a second while the button label counts down,
// then plays it or reports failure.
platform::Routine OfflinePanel::AdPlay() {
    // Each step ends at its own moment from the press, so frames that end late do not add up.
    const double start = platform::Time::realtimeSinceStartup;
    const int attempt = attempt_;
    for (int count = 0;;) {
        // Tested before the limit, so a video that arrives during the final step is still played.
        if (flag) {
            PlayRewardVideoAd();
            break;
        }
        // Comparing attempt numbers keeps a late failure of an earlier load from ending this wait.
        if (count >= kWaitSteps || failedAttempt_ == attempt) {
            ShowText("广告加载失败");
            break;
        }
        // If a slow frame ends 0.35 s after the press, three steps have passed and the next is due
        // at 0.4 s, so only about 0.05 s is waited.
        const double due = start + (count + 1) * kWaitStepSeconds;
        co_await platform::WaitForSecondsRealtime{
            static_cast<float>(due - platform::Time::realtimeSinceStartup)};
        // The conversion cuts off fractions, and 0.3 / 0.1 comes out just under 3 in floating
        // point; the tolerance makes it count as 3.
        const int passed = static_cast<int>(
            (platform::Time::realtimeSinceStartup - start) / kWaitStepSeconds + kStepTolerance);
        // The lower bound guarantees progress even after waking early, so the loop must end. The
        // upper bound keeps the label from falling below 0.1; count is under kWaitSteps here, so
        // the bounds are in order.
        count = std::clamp(passed, count + 1, kWaitSteps);
        // The first step reads 10, the last 0.1.
        btn_Text->text = Countdown(kWaitSteps + 1 - count);
    }
    // Reached from both exits, so the countdown never stays on the button.
    btn_Text->text = defaultText;
    // A panel already paid stays closed.
    if (!rewardTaken_) {
        SetButtonsInteractable(true);
    }
}

void OfflinePanel::PlayRewardVideoAd() {
    if (!rewardVideoService || !rewardVideoService->IsInitialized()) {
        ShowText("请先初始化广告服务");
        return;
    }
    if (!_rewardVideoAd) {
        platform::Log::Error("激励视频未加载，无法播放");
        return;
    }
    // Attached before Show, since the reward arrives through this listener.
    _rewardVideoAd->SetInteractionListener(std::make_shared<RewardVideoInteractionListener>(this));
    _rewardVideoAd->Show();
}

// Writes to a label, so service callbacks reach it through ShowLater or OnMainThread.
void OfflinePanel::ShowText(const std::string& content) {
    const std::string line = std::string(kServiceTag) + " " + content +
                             " | Time: " + platform::Clock::ShortText(platform::Clock::Now());
    infoText->text = line;
    platform::Log::Debug(line);
}

void OfflinePanel::RewardVideoAdLoadListener::OnError(int code,
                                                      const std::optional<std::string>& message) {
    platform::Log::Error("加载激励视频错误! 错误 code: " + std::to_string(code) +
                         " message: " + message.value_or("NULL"));
    // Only the number is copied, and the panel's field is written on the main thread, where AdPlay
    // reads it; no lock is needed.
    OnMainThread(example,
                 [failed = attempt](OfflinePanel& panel) { panel.failedAttempt_ = failed; });
}

void OfflinePanel::RewardVideoAdLoadListener::OnAdLoaded(const std::shared_ptr<RewardVideoAd>& ad) {
    ShowLater(example, LoadLine(ad, "Load"));
}

void OfflinePanel::RewardVideoAdLoadListener::OnVideoCached(
    const std::shared_ptr<RewardVideoAd>& ad) {
    ShowLater(example, LoadLine(ad, "Cached"));
    // Atomic, so it can be set straight from the service's thread; AdPlay sees it at its next
    // step.
    flag = true;
}

void OfflinePanel::RewardVideoInteractionListener::OnAdShow(
    const std::shared_ptr<RewardVideoAd>& ad) {
    ShowLater(example, KindOf(ad) + " 展示");
}

void OfflinePanel::RewardVideoInteractionListener::OnAdClick(
    const std::shared_ptr<RewardVideoAd>& ad) {
    ShowLater(example, KindOf(ad) + " 点击");
    platform::Log::Error("激励视频 点击");
}

// Closing the video decides nothing; payment depends on OnRewardVerify.
void OfflinePanel::RewardVideoInteractionListener::OnAdClose(
    const std::shared_ptr<RewardVideoAd>&) {}

void OfflinePanel::RewardVideoInteractionListener::OnVideoComplete(
    const std::shared_ptr<RewardVideoAd>& ad) {
    // Watching to the end only shows a line and grants nothing by itself.
    ShowLater(example, KindOf(ad) + " 播放完成");
}

void OfflinePanel::RewardVideoInteractionListener::OnVideoError(
    const std::shared_ptr<RewardVideoAd>& ad) {
    ShowLater(example, KindOf(ad) + " 播放出错");
}

void OfflinePanel::RewardVideoInteractionListener::OnSkippedVideo(
    const std::shared_ptr<RewardVideoAd>& ad) {
    ShowLater(example, KindOf(ad) + " 跳过");
}

void OfflinePanel::RewardVideoInteractionListener::OnRewardVerify(
    const std::shared_ptr<RewardVideoAd>& ad, bool verified, int rewardAmount,
    const std::string& rewardName, int code, const std::string& message) {
    // Built before posting, because the parameters are references that may not outlive this
    // callback.
    const std::string line = KindOf(ad) + " 奖励验证 verify: " + Bool(verified) +
                             " amount: " + std::to_string(rewardAmount) + " name: " + rewardName +
                             " code: " + std::to_string(code) + " message: " + message;
    OnMainThread(example, [line, verified](OfflinePanel& panel) {
        panel.ShowText(line);
        if (verified) {
            // If the reward was already taken, GetReward returns at once and no video is deducted.
            panel.GetReward(Settings::rewardBeiLv, true);
        }
    });
}
