#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ServiceSceneFixture.h"
#include "platform/core/MainThread.h"
#include "platform/sdk/LocalMinorProtectionService.h"

namespace platform {
namespace {

class MinorProtectionServiceTest : public ServiceSceneFixture {
protected:
    struct Answer {
        int code;
        std::string extra;
        int ageRange;
        int seconds;
        int minutes;
        bool onMainThread;
    };

    void Start(ServiceSettings::MinorProtection setting, bool useAgeRange = false) {
        service.emplace(setting, kLatency);
        service->Init({"qm7d2x9k4p1r8s3t6v", true, useAgeRange});
        service->RegisterCallback([this](int code, const std::string& extra) {
            answers.push_back({code, extra, service->AgeRange(), service->RemainingTime(),
                               service->RemainingTimeInMinutes(), MainThread::IsMainThread()});
        });
    }

    std::optional<LocalMinorProtectionService> service;
    std::vector<Answer> answers;
};

TEST_F(MinorProtectionServiceTest, AnswersEachCheckAsItsSettingSays) {
    struct Case {
        int code;
        std::optional<int> remainingSeconds;
        int seconds;
        int minutes;
    };
    constexpr int unlimited = LocalMinorProtectionService::kUnlimitedSeconds;
    const Case cases[] = {
        {500, std::nullopt, unlimited, unlimited / 60},
        {500, 0, 0, 0},
        {500, 30, 30, 0},
        {500, 5400, 5400, 90},
        {1001, 30, 0, 0},
        {1030, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        answers.clear();
        Start({c.code, c.remainingSeconds, 18, {}});
        service->StartCheck("0123456789abcdef0123456789abcdef");
        runner.RunRealSeconds(kLatency - 0.03);
        EXPECT_TRUE(answers.empty()) << c.code << " came before the latency";
        runner.RunRealSeconds(0.04);
        ASSERT_EQ(answers.size(), 1u) << c.code;
        EXPECT_EQ(answers[0].code, c.code);
        EXPECT_EQ(answers[0].seconds, c.seconds) << c.code;
        EXPECT_EQ(answers[0].minutes, c.minutes) << c.code;
        EXPECT_EQ(answers[0].ageRange, MinorProtectionService::kUnknownAge);
        EXPECT_TRUE(answers[0].onMainThread);
        EXPECT_EQ(answers[0].extra.empty(), c.code == 500) << c.code;
    }
}

TEST_F(MinorProtectionServiceTest, AgeRangeIsReportedOnlyWhenTheGameUsesRanges) {
    Start({500, std::nullopt, 16, {}}, true);
    service->StartCheck("guest");
    runner.RunRealSeconds(kLatency + 0.02);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].ageRange, 16);
}

TEST_F(MinorProtectionServiceTest, ExitSignsOutAndDropsACheckUnderWay) {
    Start({500, 30, 18, {}});
    service->StartCheck("guest");
    runner.RunRealSeconds(kLatency + 0.02);
    ASSERT_EQ(answers.size(), 1u);
    service->Exit();
    EXPECT_EQ(service->RemainingTime(), 0);
    EXPECT_EQ(service->AgeRange(), MinorProtectionService::kUnknownAge);

    service->StartCheck("guest");
    service->Exit();
    runner.RunRealSeconds(1);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(MinorProtectionServiceTest, ALimitedPlayTimeCountsDownAndItsEndIsHeard) {
    Start({500, 30, 18, {}});
    service->StartCheck("guest");
    runner.RunRealSeconds(kLatency + 0.02);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].seconds, 30);
    runner.RunRealSeconds(10);
    EXPECT_EQ(service->RemainingTime(), 20);

    // Signing out and in again does not give the time back.
    service->Exit();
    service->StartCheck("guest");
    runner.RunRealSeconds(kLatency + 0.02);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].seconds, 20);
    runner.RunRealSeconds(20);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].code, MinorProtectionService::kPlayTimeUsedUp);
    EXPECT_EQ(answers[2].extra, "今日游戏时长已用完");
    EXPECT_EQ(answers[2].seconds, 0);

    service->StartCheck("guest");
    runner.RunRealSeconds(kLatency + 0.02);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[3].code, 500);
    EXPECT_EQ(answers[3].seconds, 0) << "used up for this run";
    service->StartCheck("another");
    runner.RunRealSeconds(kLatency + 0.02);
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[4].seconds, 30);
}

TEST_F(MinorProtectionServiceTest, ANetworkCanFailEveryCheckOrAnswerNone) {
    Start({500, std::nullopt, 18, {ServiceFailure{1200, "网络异常"}, true}});
    service->StartCheck("guest");
    runner.RunRealSeconds(kLatency + 0.02);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 1200);
    EXPECT_EQ(answers[0].extra, "网络异常");
    EXPECT_EQ(answers[0].seconds, 0);

    answers.clear();
    Start({500, std::nullopt, 18, {std::nullopt, false}});
    service->StartCheck("guest");
    runner.RunRealSeconds(60);
    EXPECT_TRUE(answers.empty());
}

TEST_F(MinorProtectionServiceTest, ACheckNeedsInitAndAnAccount) {
    LocalMinorProtectionService fresh({}, kLatency);
    EXPECT_THROW(fresh.StartCheck("guest"), std::logic_error);
    Start({});
    EXPECT_THROW(service->StartCheck(""), std::invalid_argument);
}

}  // namespace
}  // namespace platform
