/*
 * Runs the offline reward panel from a stored record to the payout. A test writes a record with a
 * last reward time, starts the game, reads what the panel offers, then claims it plainly or
 * through the simulated rewarded video and checks the payment, the stored record and the daily
 * allowance. Amounts derive from the idle stage's per-minute reward text, which the tests swap in
 * the content before the start. Service settings have to be in place before StartGame, and tests
 * that loop over cases quit and reset GameManager's process values between runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/BagManager.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "Scenes/OfflineScreen.h"
#include "Services/GameServices.h"
#include "UI/OfflinePanel.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/TextFile.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/RewardVideoOverlay.h"
#include "platform/sdk/ServiceCanvas.h"
#include "platform/system/Environment.h"
#include "platform/system/Utf8Path.h"
#include "platform/ui/UiDriver.h"

namespace {

using platform::Clock;

constexpr std::int32_t kStage1 = 103001001;
constexpr std::int32_t kIronOre = 101000001;
constexpr std::int32_t kRawHide = 101000002;
constexpr std::int32_t kApprenticeSword = 101100501;
constexpr std::int32_t kUnownedPart = 102000033;
constexpr std::int32_t kOtherUnownedPart = 102000034;
constexpr double kMinute = 60;
constexpr double kHour = 3600;
const std::string kPanelPath = "UI_Canvas/OfflinePanel";
const std::string kWindowPath = kPanelPath + "/Window/";

class OfflinePanelTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        UseServices(R"({"cacheDelaySeconds": 2.3, "videoSeconds": 1})");
    }

    void TearDown() override {
        // The variable belongs to the process, so it is cleared here or it would reach tests that
        // set no services of their own.
        platform::Environment::Unset("QUILLMERE_SERVICES");
        GameSceneFixture::TearDown();
    }

    // The rewarded-video service's settings for the next start, with a short latency.
    void UseServices(const std::string& rewardVideo) {
        const auto file = dataFolder.parent_path() / "services.json";
        // The stream is a temporary, so the file is closed at the end of this statement, before
        // the variable names it and Reset prepares the next start. The argument is pasted in
        // unquoted, so it has to be a JSON object.
        std::ofstream(file) << R"({"services": {"latencySeconds": 0.25, "rewardVideo": )"
                            << rewardVideo << "}}";
        platform::Environment::Set("QUILLMERE_SERVICES", platform::Utf8FromPath(file));
        GameServices::Reset();
    }

    // A player whose idle stage pays `value` a minute, back after `secondsAway`.
    void Return(const std::string& value, double secondsAway, J_Data record = {}) {
        // The clock goes back to have the reward time written in the game's own format, then
        // forward by the same amount. The record's own lastGainTime is overwritten; a test that
        // needs a special value calls ReturnWithRewardTime.
        Clock::Advance(-secondsAway);
        record.lastGainTime = Clock::Format(Clock::Now());
        Clock::Advance(secondsAway);
        ReturnWithRewardTime(value, record);
    }

    void ReturnWithRewardTime(const std::string& value, J_Data record) {
        auto content = ShippedDataBase();
        // Replaces the reward text of the first stage row, which must be kStage1's for the idle
        // stage set below to pay it. Entries are split by semicolons and read id>amount, so
        // 0>10;2>3 is 10 profession experience and 3 coins a minute.
        content["AdventureDB"][0]["Value"] = value;
        UseDataBase(content);
        record.guaJiAdventureID = kStage1;
        JsonUse::StoreRecord(record);
        StartGame();
    }

    OfflinePanel& Panel() const { return *scene().Find(kPanelPath)->GetComponent<OfflinePanel>(); }
    static std::string Label(const std::string& name) {
        return platform::ReadText(kWindowPath + name);
    }
    bool PanelShown() const {
        return Panel().gameObject().rectTransform()->anchoredPosition == platform::Vector2{0, 0};
    }
    std::size_t Slots(const std::string& parent) const {
        return scene().Find(kWindowPath + parent)->children().size();
    }
    std::vector<std::string> ItemSlotCounts() const {
        std::vector<std::string> counts;
        for (const auto* slot : scene().Find(kWindowPath + "ItemParent")->children()) {
            counts.push_back(slot->Find("Text_Count")->GetComponent<platform::Text>()->text);
        }
        return counts;
    }
    static void PressAd() { platform::PressButton(kWindowPath + OfflineScreen::kAdButton); }
    bool ButtonsUsable() const {
        // Both have to be usable, so with no videos left this stays false and WatchCountdown would
        // run to its frame limit.
        return Panel().adButton->IsInteractable() && Panel().getButton->IsInteractable();
    }
    bool VideoShown() const {
        return scene().Find(std::string(platform::ServiceCanvas::kName) + "/" +
                            platform::RewardVideoOverlay::kName) != nullptr;
    }
    // Presses the ad button and follows the countdown until the video shows or the wait ends.
    std::vector<std::string> WatchCountdown() {
        // The press greys both buttons at once, so the first check below does not end the wait; it
        // records the normal caption, and the numbers follow from 10. A label that stays for
        // several frames is listed once. The limit of 2000 frames is 31 seconds at 64 a second,
        // well past the ten-second countdown.
        PressAd();
        std::vector<std::string> labels;
        runner.RunUntil(
            [&] {
                const std::string label = Panel().btn_Text->text;
                if (labels.empty() || labels.back() != label) {
                    labels.push_back(label);
                }
                return VideoShown() || ButtonsUsable();
            },
            2000);
        return labels;
    }
    // The player closes the video, watched or not.
    static void CloseVideo() {
        platform::PressButton(std::string(platform::ServiceCanvas::kName) + "/" +
                              platform::RewardVideoOverlay::kName + "/" +
                              platform::RewardVideoOverlay::kCloseButton);
    }
    int Item(std::int32_t id) const {
        int count = 0;
        for (const auto& item : BagManager::instance->item_List) {
            count += item->itemSave->ID == id ? item->itemSave->Count : 0;
        }
        return count;
    }
    PowerManager& Power() const { return *PowerManager::instance; }
    std::string LogText() const {
        return platform::TextFile::Read(dataFolder / "log.txt", 1 << 20).value_or("");
    }
};

TEST_F(OfflinePanelTest, TheAbsenceIsShownCappedAt25Hours) {
    struct Case {
        double away;
        std::string duration;
        std::string professionExp;
    };
    // The stage pays 10 a minute and fractions are cut. 30 hours are capped at 25, or 1500
    // minutes, giving 15000 instead of 18000; 1:42:05 is 102.08 minutes, giving 1020; 59 seconds
    // give 9, so less than a full minute still pays.
    const Case cases[] = {
        {30 * kHour, "离线时长:25时0分0秒(最多累计25小时)", "15000"},
        {kHour + 42 * kMinute + 5, "离线时长:1时42分5秒(最多累计25小时)", "1020"},
        {59, "离线时长:0时0分59秒(最多累计25小时)", "9"},
    };
    for (const auto& [away, duration, professionExp] : cases) {
        SCOPED_TRACE(duration);
        Return("0>10", away);
        EXPECT_TRUE(PanelShown());
        EXPECT_FALSE(GameManager::gameStart) << "the game waits for the panel";
        EXPECT_EQ(Label("TotalOfflineTime"), duration);
        EXPECT_EQ(Label("LastOnlineTime"),
                  "上次获得收益时间:" + AdventureManager::instance->lastGainTime);
        EXPECT_EQ(Label("Currencies/ProfessionExp/Value"), professionExp);
        // GameManager keeps its values in statics, which outlive the quit and would leak into the
        // next case without the reset.
        runner.Quit();
        GameManager::ResetProcessValues();
    }
}

TEST_F(OfflinePanelTest, TakingTheRewardPaysItOnceClosesThePanelAndSaves) {
    Return("0>10;2>3", 90.5 * kMinute);
    const std::string computedAt = Clock::Format(Clock::Now());
    // 90.5 minutes give 905 experience and 271.5 coins, cut to 271. The stage lists no skill
    // experience, so that label reads 0.
    EXPECT_EQ(Label("Currencies/ProfessionExp/Value"), "905");
    EXPECT_EQ(Label("Currencies/SkillExp/Value"), "0");
    EXPECT_EQ(Label("Currencies/Coin/Value"), "271");

    // Half a minute at the panel separates the time of the computation from the time of the claim.
    // The earlier one is stored, so those 30 seconds count towards the next absence.
    runner.RunRealSeconds(30);
    TakeOfflineReward();
    EXPECT_EQ(Power().professionExp, 905);
    EXPECT_EQ(Power().coin, 271);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(GameManager::gameStart);
    EXPECT_EQ(GameManager::adCount, 6) << "a plain claim counts no video";
    const J_Data stored = StoredRecord();
    EXPECT_EQ(stored.coin, 271);
    EXPECT_EQ(stored.lastGainTime, computedAt) << "the moment the reward was computed";

    // Claims again past the closed panel, at the video rate, to show that the panel itself bars a
    // second payment and not just its button being out of reach.
    Panel().GetReward(1.5f, true);
    EXPECT_EQ(Power().coin, 271) << "a panel pays once";
}

TEST_F(OfflinePanelTest, ChanceEntriesAndEmptyCountsDecideWhatIsListed) {
    // %:50 is a chance of 50 percent a minute. Over three minutes that makes 1.5 pieces: one for
    // certain and an even chance of a second. The entries with C:0 and %:0 come out as 0, and the
    // part at %:100 is certain.
    Return("0>10;101000001>%:50;101000002>C:0;102000033>%:100;102000034>%:0", 3 * kMinute);
    const auto counts = ItemSlotCounts();
    ASSERT_EQ(counts.size(), 1u) << "an entry that comes out as 0 is not listed";
    EXPECT_TRUE(counts[0] == "1" || counts[0] == "2") << counts[0];
    EXPECT_EQ(Slots("AppearanceParent"), 1u);

    TakeOfflineReward();
    // The bag must hold the number that was shown, so the chance is rolled once for the panel and
    // not again at the claim.
    EXPECT_EQ(std::to_string(Item(kIronOre)), counts[0]);
    EXPECT_EQ(Item(kRawHide), 0);
    EXPECT_TRUE(AppearanceManager::instance->AppearanceIsUnlock(kUnownedPart));
    EXPECT_FALSE(AppearanceManager::instance->AppearanceIsUnlock(kOtherUnownedPart));
}

// The rate is 2112308346.88 pieces a minute, below the limit of 2147483647. The 61st second lifts
// it to about 2147513485.99, so the whole part is already past the limit, and the payment stops
// there instead of wrapping to a negative count.
TEST_F(OfflinePanelTest, AChancePastWhatAStackHoldsPaysOneFullStack) {
    // After 61 seconds the whole pieces pass what a stack holds, and a fraction of 0.99 all but
    // always adds one more.
    Return("0>1;101000001>%:211230834688", 61);
    TakeOfflineReward();
    EXPECT_EQ(Item(kIronOre), std::numeric_limits<std::int32_t>::max());
}

TEST_F(OfflinePanelTest, TheDailyVideoAllowanceIsRenewedOnALaterDay) {
    struct Case {
        const char* what;
        double away;
        int adCountBefore;
        std::string label;
        bool adButtonUsable;
    };
    // The game starts at 9:00.
    const Case cases[] = {
        {"yesterday evening", 9.5 * kHour, 2, "次数0/6", true},
        {"this morning", kHour, 2, "次数4/6", true},
        {"none left today", kHour, 0, "次数6/6", false},
    };
    for (const auto& [what, away, adCountBefore, label, adButtonUsable] : cases) {
        SCOPED_TRACE(what);
        J_Data record;
        record.adCount = adCountBefore;
        // adCount holds the videos left. 9.5 hours back from 9:00 is 23:30 the day before, so the
        // allowance is renewed to 6 and the label reads 0 used. One hour back is 8:00 the same
        // day, so a stored 2 stays and reads as 6 - 2 = 4 used.
        Return("0>10", away, record);
        EXPECT_EQ(Label("AdCount"), label);
        EXPECT_EQ(Panel().adButton->IsInteractable(), adButtonUsable);
        EXPECT_EQ(Panel().adCount->color == (platform::Color{1, 0, 0, 1}), !adButtonUsable);
        runner.Quit();
        GameManager::ResetProcessValues();
    }
}

// A greyed button still takes the press, to say why, and the reward waits untouched.
TEST_F(OfflinePanelTest, APressOnAGreyedButtonSaysWhyAndTakesNothing) {
    J_Data record;
    record.adCount = 0;
    Return("0>10", kHour, record);
    PressAd();
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{OfflinePanel::kVideosUsedUp});
    EXPECT_FALSE(VideoShown());
    runner.Quit();
    GameManager::ResetProcessValues();

    // With 3 left the ad button works, and while the video is fetched both buttons refuse. The
    // count stays 3 because a video is charged when its reward is paid, not when it is asked for.
    record.adCount = 3;
    Return("0>10", kHour, record);
    PressAd();
    ASSERT_FALSE(ButtonsUsable()) << "the video is being fetched";
    platform::PressButton(kWindowPath + OfflineScreen::kGetButton);
    PressAd();
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{OfflinePanel::kVideoLoading})
        << "both presses say it once";
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Power().professionExp, 0);
    EXPECT_EQ(GameManager::adCount, 3);
}

TEST_F(OfflinePanelTest, ARewardTimeThatCannotBeUsedOffersNothingAndLetsThePlayerOn) {
    Clock::Advance(kHour);
    // Taken one hour ahead of a clock that is then set back, so the reward time lies in the future
    // when the game starts.
    const std::string future = Clock::Format(Clock::Now());
    Clock::Advance(-kHour);
    struct Case {
        std::string rewardTime;
        std::string duration;
        std::string notice;
    };
    const Case cases[] = {
        {future, "离线时长:0时0分0秒(最多累计25小时)", OfflinePanel::kFutureTimeNotice},
        {"not a time", "离线时长:无法计算", "上次收益时间\"not a time\"无法读取，本次无离线收益"},
    };
    for (const auto& [rewardTime, duration, notice] : cases) {
        SCOPED_TRACE(rewardTime);
        J_Data record;
        record.lastGainTime = rewardTime;
        record.adCount = 3;
        ReturnWithRewardTime("0>10;2>3;101000001>C:1", record);
        EXPECT_EQ(Label("TotalOfflineTime"), duration);
        EXPECT_EQ(Label("Notice"), notice);
        EXPECT_EQ(Label("Currencies/ProfessionExp/Value"), "0");
        EXPECT_EQ(Slots("ItemParent"), 0u);
        EXPECT_EQ(GameManager::adCount, 3);

        TakeOfflineReward();
        EXPECT_TRUE(GameManager::gameStart);
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(Power().coin, 0);
        EXPECT_EQ(StoredRecord().lastGainTime, rewardTime) << "the reward time is kept as it was";
        runner.Quit();
        GameManager::ResetProcessValues();
    }
}

TEST_F(OfflinePanelTest, AFullBagWarnsOnceAndDecomposesTheRewardEquipment) {
    J_Data record;
    // The swords are stored as 200 separate entries, which is the bag's limit, so no rewarded
    // sword finds room.
    for (int i = 0; i < 200; ++i) {
        record.itemSave_List.push_back(
            std::make_shared<ItemSave>(kApprenticeSword, 1, 1, false, false));
    }
    Return("0>10;101100501>C:2;101000001>C:1", 2 * kMinute, record);
    ASSERT_EQ(BagManager::instance->item_List.size(), 200u);
    TakeOfflineReward();
    runner.RunFrames(1);
    EXPECT_EQ(OpenErrors(),
              (std::vector<std::string>{"背包物品已达200数量上限，溢出装备已分解。"}));
    EXPECT_EQ(Item(kApprenticeSword), 200) << "the four rewarded swords were decomposed";
    EXPECT_EQ(Item(kIronOre), 2 + 4 * 2)
        << "the rewarded ore still goes in, with two from each decomposed sword";
}

TEST_F(OfflinePanelTest, ANewPlayerOrAnOldSaveOwnsTheStarterParts) {
    StartGame();
    EXPECT_FALSE(PanelShown()) << "no idle stage yet: the panel closes itself";
    EXPECT_TRUE(GameManager::gameStart);
    EXPECT_EQ(Label("TotalOfflineTime"), "未设置挂机关卡");
    EXPECT_TRUE(AppearanceManager::instance->AppearanceIsUnlock(102000001));
    EXPECT_TRUE(AppearanceManager::instance->AppearanceIsUnlock(102000032));
    EXPECT_FALSE(AppearanceManager::instance->AppearanceIsUnlock(kUnownedPart));

    runner.Quit();
    GameManager::ResetProcessValues();
    J_Data record;
    record.guaJiAdventureID = kStage1;
    record.lastGainTime = Clock::Format(Clock::Now());
    JsonUse::StoreRecord(record);
    std::string stored = platform::PlayerPrefs::GetString(JsonUse::saveKeyName);
    // The stored text opens with a version line. Swapping that line, and leaving the rest as it
    // was, turns the new record into one from an older version.
    stored.replace(0, stored.find('\n'), "1.0.2");
    platform::PlayerPrefs::SetString(JsonUse::saveKeyName, stored);
    StartGame();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(AppearanceManager::instance->AppearanceIsUnlock(102000032));
}

TEST_F(OfflinePanelTest, AVideoCachedAfter2Point3SecondsIsShownAndPaysOneAndAHalfTimes) {
    Return("0>10;2>3", 90.5 * kMinute);
    const auto labels = WatchCountdown();
    ASSERT_TRUE(VideoShown());
    ASSERT_GE(labels.size(), 20u);
    EXPECT_EQ(labels[0], OfflineScreen::kAdCaption);
    EXPECT_EQ(labels[1], "10");
    EXPECT_EQ(labels[2], "9.9");
    // The last entry is the restored caption, so the one before it is the last number shown. A
    // cache delay of 2.3 seconds leaves 7.7 of the ten, and the bounds allow for the service's
    // latency and whole frames.
    const double lastShown = std::stod(labels[labels.size() - 2]);
    EXPECT_GE(lastShown, 7.0);
    EXPECT_LE(lastShown, 7.8);
    EXPECT_EQ(labels.back(), OfflineScreen::kAdCaption) << "restored at once";
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_NE(Panel().infoText->text.find("Cached 完毕! ad != null: True"), std::string::npos);

    // CloseVideo is not called: the payment and the closing of the panel do not wait for the
    // player to close the video.
    ASSERT_TRUE(runner.RunUntil([&] { return !PanelShown(); }, 400));
    EXPECT_EQ(Power().professionExp, 1357);
    // The rate is applied to the amount already cut: 271 * 1.5 = 406.5 gives 406, while 271.5 *
    // 1.5 = 407.25 would give 407.
    EXPECT_EQ(Power().coin, 406);
    EXPECT_EQ(GameManager::adCount, 5);
    EXPECT_TRUE(GameManager::gameStart);
    EXPECT_EQ(StoredRecord().adCount, 5);
}

TEST_F(OfflinePanelTest, TheVideoMultiplierTruncatesEveryAmount) {
    Return("0>1;101000001>C:1;101000002>C:3", kMinute);
    // Calls the claim directly at the video rate: 1 * 1.5 gives 1, and 3 * 1.5 = 4.5 gives 4. The
    // second argument marks a claim by video, which is why the allowance drops from 6 to 5.
    Panel().GetReward(1.5f, true);
    EXPECT_EQ(Power().professionExp, 1);
    EXPECT_EQ(Item(kIronOre), 1);
    EXPECT_EQ(Item(kRawHide), 4);
    EXPECT_EQ(GameManager::adCount, 5);
}

TEST_F(OfflinePanelTest, AVideoNeverCachedRunsOutAndASecondAttemptDisposesTheFirstAd) {
    UseServices(R"({"neverCache": true})");
    Return("0>10", kHour);
    const auto labels = WatchCountdown();
    EXPECT_FALSE(VideoShown());
    ASSERT_GE(labels.size(), 3u);
    // The tenth that reads 0.1 ends the wait in the same step, so 0.2 is the last on screen.
    EXPECT_EQ(labels[labels.size() - 2], "0.2");
    EXPECT_EQ(Panel().infoText->text,
              "[激励视频] 广告加载失败 | Time: " + Clock::ShortText(Clock::Now()));
    EXPECT_TRUE(ButtonsUsable());

    // Kept across the second attempt, so that the two ads can be compared and the old one can be
    // asked to load, which a disposed ad answers with an exception.
    const auto first = Panel()._rewardVideoAd;
    ASSERT_NE(first, nullptr);
    WatchCountdown();
    EXPECT_NE(Panel()._rewardVideoAd, first);
    EXPECT_THROW(first->LoadAd(), std::logic_error) << "the first ad was disposed";
    TakeOfflineReward();
    EXPECT_EQ(Power().professionExp, 600);
}

TEST_F(OfflinePanelTest, ASkippedOrUnverifiedVideoGrantsNothing) {
    struct Case {
        const char* what;
        std::string settings;
        bool skip;
        std::string line;
    };
    const Case cases[] = {
        {"skipped", R"({"videoSeconds": 5})", true, "RewardVideo 跳过"},
        {"not verified", R"({"videoSeconds": 1, "rewardVerified": false})", false,
         "RewardVideo 奖励验证 verify: False"},
    };
    for (const auto& [what, settings, skip, line] : cases) {
        SCOPED_TRACE(what);
        UseServices(settings);
        Return("0>10", kHour);
        WatchCountdown();
        ASSERT_TRUE(VideoShown());
        // Half a second ends well inside the 5-second video, so closing counts as a skip. Two
        // seconds outlast the 1-second one, so that video is watched through and fails on
        // verification alone.
        runner.RunRealSeconds(skip ? 0.5 : 2);
        CloseVideo();
        runner.RunRealSeconds(1);
        EXPECT_NE(Panel().infoText->text.find(line), std::string::npos) << Panel().infoText->text;
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(Power().professionExp, 0);
        EXPECT_EQ(GameManager::adCount, 6);
        EXPECT_TRUE(ButtonsUsable()) << "the player may try again or take the plain reward";
        runner.Quit();
        GameManager::ResetProcessValues();
    }
}

TEST_F(OfflinePanelTest, TheVideoWaitLastsTenSecondsOfRealTimeWhateverTheFrames) {
    for (const double step : {1.0 / 64, 1.0 / 16}) {
        SCOPED_TRACE(step);
        UseServices(R"({"neverCache": true})");
        // The runner is replaced before the game starts on it. The wait takes about 640 frames at
        // the first step and 160 at the second, and may overrun ten seconds by one frame at most.
        runner = platform::HeadlessRunner{step};
        Return("0>10", kHour);
        const double pressed = platform::Time::realtimeSinceStartup;
        const auto labels = WatchCountdown();
        const double waited = platform::Time::realtimeSinceStartup - pressed;
        EXPECT_GE(waited, 10.0);
        EXPECT_LE(waited, 10.0 + step);
        ASSERT_GE(labels.size(), 3u);
        EXPECT_EQ(labels[1], "10");
        EXPECT_NE(Panel().infoText->text.find("广告加载失败"), std::string::npos);
        runner.Quit();
        GameManager::ResetProcessValues();
    }
}

TEST_F(OfflinePanelTest, ALoadErrorEndsTheWaitWhenItArrivesAndChangesNothingElse) {
    // The error comes after the 0.25-second latency, so one second is ample. Its null message must
    // be logged as the text NULL.
    UseServices(R"({"loadError": {"code": 123, "message": null}})");
    Return("0>10", kHour);
    const double pressed = platform::Time::realtimeSinceStartup;
    WatchCountdown();
    EXPECT_LT(platform::Time::realtimeSinceStartup - pressed, 1.0) << "not the whole ten seconds";
    EXPECT_NE(LogText().find("加载激励视频错误! 错误 code: 123 message: NULL"), std::string::npos);
    EXPECT_NE(Panel().infoText->text.find("广告加载失败"), std::string::npos);
    EXPECT_TRUE(ButtonsUsable());
    EXPECT_EQ(Power().professionExp, 0);
    EXPECT_EQ(GameManager::adCount, 6);
}

TEST_F(OfflinePanelTest, ListenersCalledOnTheServiceThreadActOnTheMainThread) {
    Return("0>10", kHour);
    PressAd();
    ASSERT_TRUE(runner.RunUntil(
        [&] { return Panel().infoText->text.find("Load 完毕") != std::string::npos; }, 400));
    EXPECT_NE(Panel().infoText->text.find("Thread On MainThread: False"), std::string::npos)
        << Panel().infoText->text;
    ASSERT_TRUE(runner.RunUntil([&] { return !PanelShown(); }, 1000));
    // An hour at 10 a minute is 600, and the video rate makes it 900, so this was the video claim
    // and not a plain one.
    EXPECT_EQ(Power().professionExp, 900) << "the claim ran on the main thread";
}

TEST_F(OfflinePanelTest, APlainClaimWhileTheVideoPlaysIsTheOnlyPayment) {
    UseServices(R"({"videoSeconds": 3})");
    Return("0>10;2>3", 90.5 * kMinute);
    WatchCountdown();
    ASSERT_TRUE(VideoShown());
    ASSERT_TRUE(ButtonsUsable()) << "the buttons come back while the video plays";
    Panel().getButton->onClick.Raise();
    EXPECT_EQ(Power().professionExp, 905);

    // Five seconds outlast the 3-second video, so its verification arrives after the claim. It
    // must leave the amounts alone and also keep the allowance at 6, as no video reward was paid.
    runner.RunRealSeconds(5);
    EXPECT_NE(Panel().infoText->text.find("verify: True"), std::string::npos)
        << Panel().infoText->text;
    EXPECT_EQ(Power().professionExp, 905) << "the verification after the claim grants nothing";
    EXPECT_EQ(Power().coin, 271);
    EXPECT_EQ(GameManager::adCount, 6);
    EXPECT_EQ(StoredRecord().adCount, 6);
}

// The start scene signs in through the same services object: one video service, one worker
// thread, one cache, however often the game scene is loaded.
TEST_F(OfflinePanelTest, ThePanelShowsVideosThroughTheRunsSharedServices) {
    Return("0>10", kHour);
    // Holding this across the restart keeps the service alive, so an equal address later means the
    // same object and not a new one at a reused place.
    const auto first = Panel().rewardVideoService;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first.get(), GameServices::Get()->rewardVideo.get());
    RestartGame();
    EXPECT_EQ(Panel().rewardVideoService.get(), first.get());
}

}  // namespace
