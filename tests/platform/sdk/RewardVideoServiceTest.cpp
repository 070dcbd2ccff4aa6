#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ServiceSceneFixture.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdInteractionListener.h"
#include "platform/sdk/LocalRewardVideoService.h"
#include "platform/sdk/RewardVideoOverlay.h"
#include "platform/ui/UiDriver.h"

namespace platform {
namespace {

// Writes down every call it gets, when (in real time) and on which thread.
class Recorder : public AdLoadListener, public AdInteractionListener, public UserActionListener {
public:
    struct Call {
        std::string what;
        double at;
        std::thread::id thread;
    };

    std::vector<std::string> Names() {
        std::lock_guard lock(mutex_);
        std::vector<std::string> names;
        for (const Call& call : calls_) {
            names.push_back(call.what);
        }
        return names;
    }
    std::vector<Call> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    void OnError(int code, const std::optional<std::string>& message) override {
        Note("error " + std::to_string(code) + " " + message.value_or("NULL"));
    }
    void OnAdLoaded(const std::shared_ptr<RewardVideoAd>& ad) override { Note("loaded", ad); }
    void OnVideoCached(const std::shared_ptr<RewardVideoAd>& ad) override { Note("cached", ad); }
    void OnAdShow(const std::shared_ptr<RewardVideoAd>& ad) override { Note("show", ad); }
    void OnAdClick(const std::shared_ptr<RewardVideoAd>& ad) override { Note("click", ad); }
    void OnAdClose(const std::shared_ptr<RewardVideoAd>& ad) override { Note("close", ad); }
    void OnVideoComplete(const std::shared_ptr<RewardVideoAd>& ad) override {
        Note("complete", ad);
    }
    void OnVideoError(const std::shared_ptr<RewardVideoAd>& ad) override {
        Note("video error", ad);
    }
    void OnSkippedVideo(const std::shared_ptr<RewardVideoAd>& ad) override { Note("skipped", ad); }
    void OnRewardVerify(const std::shared_ptr<RewardVideoAd>& ad, bool verified, int amount,
                        const std::string& name, int code, const std::string& message) override {
        Note("reward " + std::string(verified ? "verified " : "refused ") + std::to_string(amount) +
                 " " + name + " " + std::to_string(code) + " " + message,
             ad);
    }
    void OnSuccess() override { Note("uploaded"); }
    void OnError(int code, const std::string& message) override {
        Note("upload error " + std::to_string(code) + " " + message);
    }

private:
    void Note(std::string what, const std::shared_ptr<RewardVideoAd>& ad = {}) {
        if (ad && ad->AdKind() != AdType::RewardVideo) {
            what += " of another kind";
        }
        std::lock_guard lock(mutex_);
        calls_.push_back({std::move(what), Time::realtimeSinceStartup, std::this_thread::get_id()});
    }

    std::mutex mutex_;
    std::vector<Call> calls_;
};

class RewardVideoServiceTest : public ServiceSceneFixture {
protected:
    static MediaConfig Media() {
        return {1000001, "Quillmere", "key", true, "1", "devtest", "qm7d2x9k4p1r8s3t6v"};
    }

    void Start(ServiceSettings::RewardVideo settings = {}, bool initialise = true) {
        service.emplace(std::move(settings), kLatency);
        if (initialise) {
            service->Init(Media(), std::make_shared<CustomController>());
            runner.RunRealSeconds(kLatency + 0.02);
            ASSERT_TRUE(service->IsInitialized());
        }
        ad = service->CreateRewardVideoAd({1000002, "{}", "离线奖励", 9, "123"});
        ad->SetLoadListener(recorder);
        ad->SetInteractionListener(recorder);
        startedAt = Time::realtimeSinceStartup;
    }

    void LoadUntilCached() {
        ad->LoadAd();
        ASSERT_TRUE(runner.RunUntil([&] { return Has("cached"); }, 1000));
    }

    bool Has(const std::string& name) {
        const auto names = recorder->Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    bool OverlayShown() { return scene().Find(ServicePath(RewardVideoOverlay::kName)) != nullptr; }
    std::string Countdown() {
        return ReadText(ServicePath(std::string(RewardVideoOverlay::kName) + "/" +
                                    RewardVideoOverlay::kCountdown));
    }
    void PressClose() {
        PressButton(ServicePath(std::string(RewardVideoOverlay::kName) + "/" +
                                RewardVideoOverlay::kCloseButton));
    }

    using Names = std::vector<std::string>;
    std::optional<LocalRewardVideoService> service;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<RewardVideoAd> ad;
    double startedAt = 0;
};

TEST_F(RewardVideoServiceTest, InitialisesAfterTheLatencyOnlyWithACompleteConfiguration) {
    Start({}, false);
    service->RequestPermissionIfNecessary();
    MediaConfig keyless = Media();
    keyless.mediaKey.clear();
    service->Init(keyless, std::make_shared<CustomController>());
    runner.RunRealSeconds(1);
    EXPECT_FALSE(service->IsInitialized());

    service->Init(Media(), std::make_shared<CustomController>());
    EXPECT_FALSE(service->IsInitialized());
    runner.RunRealSeconds(kLatency + 0.02);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_THROW(service->Init(Media(), nullptr), std::invalid_argument);
}

TEST_F(RewardVideoServiceTest, LoadsThenCachesOnRealTimeAndCallsBackFromItsOwnThread) {
    Start();
    LoadUntilCached();
    const auto calls = recorder->Calls();
    ASSERT_EQ(recorder->Names(), (Names{"loaded", "cached"}));
    EXPECT_NEAR(calls[0].at - startedAt, kLatency, 0.02);
    EXPECT_NEAR(calls[1].at - startedAt, 2.3, 0.02);
    for (const auto& call : calls) {
        EXPECT_NE(call.thread, std::this_thread::get_id());
        EXPECT_EQ(call.thread, service->CallbackThreadId());
    }
}

TEST_F(RewardVideoServiceTest, LoadFailuresArriveAsErrorsWithTheirCodeAndMessage) {
    struct Case {
        std::optional<ServiceFailure> setting;
        bool initialise;
        std::string expected;
    };
    const Case cases[] = {
        {ServiceFailure{40020, "无广告填充"}, true, "error 40020 无广告填充"},
        {ServiceFailure{-3, std::nullopt}, true, "error -3 NULL"},
        {std::nullopt, false, "error 40001 The ad service is not initialised"},
    };
    for (const Case& c : cases) {
        recorder = std::make_shared<Recorder>();
        ServiceSettings::RewardVideo settings;
        settings.loadError = c.setting;
        Start(settings, c.initialise);
        ad->LoadAd();
        runner.RunRealSeconds(5);
        EXPECT_EQ(recorder->Names(), Names{c.expected});
        ad->Show();
        runner.RunFrames(2);
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(RewardVideoServiceTest, NeverCachingLoadsButNeverBecomesReady) {
    ServiceSettings::RewardVideo settings;
    settings.neverCache = true;
    Start(settings);
    ad->LoadAd();
    runner.RunRealSeconds(12);
    EXPECT_EQ(recorder->Names(), Names{"loaded"});
    ad->Show();
    runner.RunFrames(2);
    EXPECT_EQ(recorder->Names(), (Names{"loaded", "video error"}));
    EXPECT_FALSE(OverlayShown());
}

TEST_F(RewardVideoServiceTest, WatchedToTheEndTheVideoCompletesWithTheReward) {
    struct Case {
        bool verified;
        std::string reward;
    };
    const Case cases[] = {
        {true, "reward verified 9 离线奖励 0 "},
        {false, "reward refused 9 离线奖励 40003 The reward was not verified"},
    };
    for (const Case& c : cases) {
        recorder = std::make_shared<Recorder>();
        ServiceSettings::RewardVideo settings;
        settings.rewardVerified = c.verified;
        Start(settings);
        LoadUntilCached();
        ad->Show();
        ASSERT_TRUE(OverlayShown());
        EXPECT_EQ(Countdown(), "15 秒");
        EXPECT_THROW(PressButton("UI_Canvas/GameBtn"), std::runtime_error);
        runner.RunRealSeconds(10);
        EXPECT_EQ(Countdown(), "5 秒");
        runner.RunRealSeconds(5.02);
        EXPECT_EQ(Countdown(), "播放完毕");
        EXPECT_EQ(recorder->Names(), (Names{"loaded", "cached", "show", "complete", c.reward}));

        PressClose();
        runner.RunFrames(1);
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(recorder->Names().back(), "close");
        ad->Show();
        runner.RunFrames(2);
        EXPECT_EQ(recorder->Names().back(), "video error") << "a video plays once";
    }
}

TEST_F(RewardVideoServiceTest, ClosedEarlyTheVideoIsSkippedWithoutReward) {
    Start();
    LoadUntilCached();
    ad->Show();
    runner.RunRealSeconds(5);
    PressClose();
    runner.RunRealSeconds(15);
    EXPECT_EQ(recorder->Names(), (Names{"loaded", "cached", "show", "skipped", "close"}));
    EXPECT_FALSE(OverlayShown());
}

TEST_F(RewardVideoServiceTest, AVideoClosedInTheFrameItOpensIsToldShownFirst) {
    Start();
    LoadUntilCached();
    ad->Show();
    PressClose();
    runner.RunFrames(2);
    EXPECT_EQ(recorder->Names(), (Names{"loaded", "cached", "show", "skipped", "close"}));
}

// Holds its "loaded" call until the test lets it go, then hands a note to the main thread.
class SlowListener : public AdLoadListener {
public:
    void OnError(int, const std::optional<std::string>&) override {}
    void OnAdLoaded(const std::shared_ptr<RewardVideoAd>&) override {
        entered.set_value();
        letGo.get_future().wait_for(kMostWait);
        MainThread::Post([this] { handedOver = true; });
        returned = true;
    }
    void OnVideoCached(const std::shared_ptr<RewardVideoAd>&) override {}

    static constexpr std::chrono::seconds kMostWait{5};
    std::promise<void> entered;
    std::promise<void> letGo;
    std::atomic<bool> returned = false;
    bool handedOver = false;  // main thread only
};

TEST_F(RewardVideoServiceTest, AWindowsFramesGoOnWhileASlowListenerRunsAndItsResultComesBack) {
    Start();
    const auto slow = std::make_shared<SlowListener>();
    ad->SetLoadListener(slow);
    runner.WaitForErrands(false);
    ad->LoadAd();
    runner.RunRealSeconds(kLatency + 0.02);
    ASSERT_EQ(slow->entered.get_future().wait_for(SlowListener::kMostWait),
              std::future_status::ready);
    runner.RunFrames(30);
    EXPECT_FALSE(slow->returned) << "the frames waited for the listener";

    slow->letGo.set_value();
    runner.WaitForErrands(true);
    runner.RunFrames(1);
    EXPECT_TRUE(slow->returned) << "a headless frame ends once the listener is done";
    runner.RunFrames(1);
    EXPECT_TRUE(slow->handedOver);
}

TEST_F(RewardVideoServiceTest, DisposingEndsTheAdAndItsVideoSilently) {
    Start();
    ad->LoadAd();
    runner.RunRealSeconds(1);
    ad->Dispose();
    runner.RunRealSeconds(3);
    EXPECT_EQ(recorder->Names(), Names{"loaded"});
    EXPECT_THROW(ad->LoadAd(), std::logic_error);

    recorder = std::make_shared<Recorder>();
    Start();
    LoadUntilCached();
    ad->Show();
    runner.RunFrames(2);
    ad->Dispose();
    runner.RunRealSeconds(16);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(recorder->Names(), (Names{"loaded", "cached", "show"}));
}

TEST_F(RewardVideoServiceTest, UserActionsUploadOnceTheServiceIsInitialised) {
    const std::vector<UserAction> actions{{0, 1767600000000, 0, 0}, {1, 1767600000000, 1000, 1}};
    Start({}, false);
    service->UploadUserActions(actions, recorder);
    runner.RunRealSeconds(kLatency + 0.02);
    service->Init(Media(), std::make_shared<CustomController>());
    runner.RunRealSeconds(kLatency + 0.02);
    service->UploadUserActions(actions, recorder);
    service->UploadUserActions({}, recorder);
    runner.RunRealSeconds(kLatency + 0.02);
    EXPECT_EQ(recorder->Names(),
              (Names{"upload error 40001 The ad service is not initialised", "uploaded",
                     "upload error 40002 There were no user actions to upload"}));
    for (const auto& call : recorder->Calls()) {
        EXPECT_NE(call.thread, std::this_thread::get_id());
    }
}

}  // namespace
}  // namespace platform
