/*
 * Checks what the idle stage pays by running a whole game scene on edited content and moving the
 * game's clock. A test puts its content, and a save record if it needs one, in place before
 * StartGame, because the stages and their star records are built from them then. It then chooses
 * an idle stage, lets time pass and reads the result from PowerManager, the bag and
 * AppearanceManager. Payment hangs on two saved values, the idle stage's id and lastGainTime, so
 * most checks compare how far lastGainTime moved with what was paid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/BagManager.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Clock.h"

namespace {

using platform::Clock;

// The first four shipped stages: 1-1 to 1-4.
constexpr std::int32_t kStage1 = 103001001;
constexpr std::int32_t kStage2 = 103001002;
constexpr std::int32_t kStage3 = 103001003;
constexpr std::int32_t kStage4 = 103001004;
constexpr std::int32_t kGoneStage = 103009999;  // in no content
constexpr std::int32_t kIronOre = 101000001;
constexpr std::int32_t kApprenticeSword = 101100501;
constexpr std::int32_t kStageReward = 102000033;  // a cosmetic part no one owns at first
constexpr double kHour = 3600;

// The accessors go through the static instances at each call, so a test that starts the game again
// reads the new managers and not ones kept from the run before.
class AdventureManagerTest : public testsupport::GameSceneFixture {
protected:
    AdventureManager& Adventures() { return *AdventureManager::instance; }
    PowerManager& Power() { return *PowerManager::instance; }

    // Plays on the first four shipped stages with the given per-minute rewards.
    void UseStages(const std::vector<std::string>& values) {
        // Value holds entries split by ";", each "kind>amount per minute": 0 is profession
        // experience, 1 skill experience and 2 coins, while an item id takes "C:n" for a fixed
        // count or "%:n" for a chance. Stages past the given values keep their shipped rewards,
        // and at most four values fit, since only four stages stay.
        auto content = ShippedDataBase();
        auto& stages = content["AdventureDB"];
        stages.erase(stages.begin() + 4, stages.end());
        for (std::size_t i = 0; i < values.size(); ++i) {
            stages[i]["Value"] = values[i];
        }
        UseDataBase(content);
    }

    // Gives null for an id the content lacks, so ChooseIdleStage is only for stages that exist.
    std::shared_ptr<Adventure> Stage(std::int32_t id) { return Adventures().GetGuaJiAdventure(id); }

    void ChooseIdleStage(std::int32_t id) { Adventures().SetGuaJiAdventure(Stage(id)); }

    // The app in the background for `seconds`, then its first frame back.
    void AwayFor(double seconds) {
        // The pause also saves the game, so a test that must leave no save behind skips the time
        // without it. The single frame after the resume is enough for the reward check to run.
        runner.Pause();
        runner.Skip(seconds);
        runner.Resume();
        runner.RunFrames(1);
    }

    // Adds up all bag entries with the id, since one item may lie in more than one entry; an item
    // the bag lacks counts 0.
    std::int32_t CountOf(std::int32_t id) {
        std::int32_t count = 0;
        for (const auto& item : BagManager::instance->item_List) {
            if (item->itemSave->ID == id) {
                count += item->itemSave->Count;
            }
        }
        return count;
    }

    // Written the way lastGainTime is, so that the two can be compared as text.
    static std::string Now() { return Clock::Format(Clock::Now()); }
};

TEST_F(AdventureManagerTest, ANewGameHasAChainOfStagesAndNoIncome) {
    UseStages({"2>30"});
    StartGame();
    ASSERT_EQ(Adventures().GetAdventureList().size(), 4u);
    // Id 0 and an empty time together mean that no idle stage was ever chosen.
    EXPECT_EQ(Adventures().guaJiAdventureID, 0);
    EXPECT_EQ(Adventures().lastGainTime, "");
    EXPECT_TRUE(Stage(kStage1)->isUnlock);
    EXPECT_FALSE(Stage(kStage2)->isUnlock);
    EXPECT_EQ(Stage(kStage2)->prevAdventure, Stage(kStage1).get());
    EXPECT_EQ(Stage(kStage1)->prevAdventure, nullptr);
    EXPECT_EQ(Stage(kGoneStage), nullptr);

    // Three whole minutes pass, which would bring 90 coins if the first stage paid without being
    // chosen.
    runner.RunRealSeconds(180);
    EXPECT_EQ(Power().coin, 0) << "nothing is paid before a stage is won";
}

TEST_F(AdventureManagerTest, AStageOpensWhenItOrTheOneBeforeItHasStars) {
    UseStages({});
    J_Data record;
    // Only the first element names std::pair; the others take its type. Stage 4 is left out on
    // purpose, to show what a stage without a record gets.
    for (const auto& [id, stars] : {std::pair{kStage1, 0}, {kStage2, 1}, {kStage3, 0}}) {
        record.adventureSave_List.push_back(
            std::make_shared<AdventureSave>(AdventureSave{id, stars}));
    }
    JsonUse::StoreRecord(record);
    StartGame();

    EXPECT_TRUE(Stage(kStage1)->isUnlock) << "the first is always open";
    EXPECT_TRUE(Stage(kStage2)->isUnlock) << "cleared itself";
    EXPECT_TRUE(Stage(kStage3)->isUnlock) << "the one before it is cleared";
    EXPECT_FALSE(Stage(kStage4)->isUnlock);
    EXPECT_EQ(Stage(kStage4)->adventureSave->Stars, 0) << "a stage without a save gets a fresh one";
    // Compares pointers, not values: stars set through the stage must land in the very record that
    // the next save writes. Index 1 is stage 2, the second record stored above.
    EXPECT_EQ(Stage(kStage2)->adventureSave,
              GameManager::instance->globalData.adventureSave_List[1])
        << "the stage owns the record read from the save";
}

TEST_F(AdventureManagerTest, AStageListedTwiceIsReportedAndTheGoodSaveIsKept) {
    UseStages({"2>30"});
    StartGame();
    GameManager::instance->PlayerSave();
    const J_Data good = StoredRecord();

    auto content = ShippedDataBase();
    auto& stages = content["AdventureDB"];
    // The second stage takes the first one's id, so building the list stops at a duplicate.
    stages[1]["ID"] = stages[0]["ID"];
    UseDataBase(content);
    RestartGame();
    runner.RunFrames(2);
    ASSERT_EQ(OpenErrors().size(), 1u);
    EXPECT_NE(OpenErrors()[0].find("AdventureManager"), std::string::npos) << OpenErrors()[0];
    GameManager::instance->PlayerSave();
    // The good save holds four records, one for each stage UseStages kept, while the content now
    // has all the shipped stages. An equal count therefore means that the second PlayerSave left
    // the stored record as it was.
    EXPECT_EQ(StoredRecord().adventureSave_List.size(), good.adventureSave_List.size())
        << "the half-built stages were not saved over the good save";
}

TEST_F(AdventureManagerTest, ChoosingTheIdleStageStartsTheRewardClockOnceAndTellsThePlayer) {
    UseStages({"2>30"});
    StartGame();
    // Declared before the subscription, whose callback holds a reference to it, so it is destroyed
    // after it.
    std::vector<std::int32_t> changed;
    auto subscription = Adventures().OnAdventureChanged.Subscribe(
        [&changed](const std::shared_ptr<Adventure>& stage) {
            changed.push_back(stage->adventureType->ID);
        });

    // Stage 2 is still locked in a new game, yet it is accepted: SetGuaJiAdventure does not ask
    // whether a stage was won. That rule is kept by the button on the stage screen.
    ChooseIdleStage(kStage2);
    const std::string started = Now();
    EXPECT_EQ(Adventures().guaJiAdventureID, kStage2);
    EXPECT_EQ(Adventures().lastGainTime, started);
    runner.RunFrames(1);
    EXPECT_EQ(VisibleTips(), (std::vector<std::string>{"1-2设置为挂机关卡"}));

    // Long enough for a restarted clock to show a different time, and too short for a payment to
    // move it.
    runner.RunRealSeconds(30);
    ChooseIdleStage(kStage1);
    EXPECT_EQ(Adventures().guaJiAdventureID, kStage1);
    EXPECT_EQ(Adventures().lastGainTime, started) << "a new idle stage settles nothing";

    // The list holds stage 3 alone, so the two idle choices above raised no OnAdventureChanged;
    // that event belongs to AdventureChange.
    Adventures().AdventureChange(Stage(kStage3));
    EXPECT_EQ(changed, (std::vector<std::int32_t>{kStage3}));
}

TEST_F(AdventureManagerTest, OneMinuteFiftyNineSecondsPayOneMinuteAndDropTheRest) {
    UseStages({"0>10;1>5;2>30"});
    StartGame();
    ChooseIdleStage(kStage1);

    AwayFor(119);
    EXPECT_EQ(Power().professionExp, 10);
    EXPECT_EQ(Power().skillExp, 5);
    EXPECT_EQ(Power().coin, 30);
    EXPECT_EQ(Adventures().lastGainTime, Now()) << "the 59 seconds are not carried over";

    // 58 seconds after the payment nothing is due, and at 60 the second minute is. Had the 59
    // spare seconds been kept, one more second would already have paid.
    runner.RunRealSeconds(58);
    EXPECT_EQ(Power().coin, 30);
    runner.RunRealSeconds(2);
    EXPECT_EQ(Power().coin, 60) << "the next minute counts from the payment";
}

TEST_F(AdventureManagerTest, ThreeHoursInTheBackgroundPay180MinutesAtTheFirstCheck) {
    UseStages({"2>30;101000001>C:2"});
    StartGame();
    ChooseIdleStage(kStage1);

    // Three hours are 180 minutes, so the coins come to 5400 and the ore, at 2 a minute, to 360.
    AwayFor(3 * kHour);
    EXPECT_EQ(Power().coin, 180 * 30);
    EXPECT_EQ(CountOf(kIronOre), 360);
    runner.RunRealSeconds(2);
    EXPECT_EQ(Power().coin, 180 * 30) << "paid once, not at every check";
}

TEST_F(AdventureManagerTest, EachKindOfEntryPaysItsMinute) {
    // What one minute on stage 1 must bring. partUnlocked has a default so that rows without a
    // cosmetic part can leave it out.
    struct Case {
        const char* value;
        std::int64_t coin;
        std::int64_t gem;
        std::int32_t ore;
        std::int32_t swords;
        bool partUnlocked = false;  // kStageReward
    };
    // The chance rows use only 0 and 100 percent, so that one minute has a certain outcome and the
    // table needs no luck.
    const std::vector<Case> cases{
        {"2>30", 30, 0, 0, 0},
        {"3>5;4>5", 0, 0, 0, 0},  // gems and energy are not idle rewards
        {"101000001>C:2", 0, 0, 2, 0},
        {"101100501>C:1", 0, 0, 0, 1},
        {"101000001>X:5", 0, 0, 0, 0},  // an unknown mode gives nothing
        {"101000001>%:0", 0, 0, 0, 0},
        {"105000001>C:1;2>7", 7, 0, 0, 0},  // an id of no reward kind is skipped
        {"102000033>C:1", 0, 0, 0, 0, true},
        {"102000033>%:100", 0, 0, 0, 0, true},
        {"102000033>%:0", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        UseStages({c.value});
        StartGame();
        // Each case needs the part still locked; if an earlier case had left it unlocked, the rows
        // that expect it to unlock would prove nothing.
        ASSERT_FALSE(AppearanceManager::instance->AppearanceIsUnlock(kStageReward));
        ChooseIdleStage(kStage1);
        // Not paused: a pause would save, and the next case would start from that save.
        runner.Skip(60);
        runner.RunFrames(1);
        EXPECT_EQ(Power().coin, c.coin);
        EXPECT_EQ(Power().gem, c.gem);
        EXPECT_EQ(CountOf(kIronOre), c.ore);
        EXPECT_EQ(CountOf(kApprenticeSword), c.swords);
        EXPECT_EQ(AppearanceManager::instance->AppearanceIsUnlock(kStageReward), c.partUnlocked);
        // Passes over nothing when no sword dropped; the count above has already checked whether
        // one should have.
        for (const auto& item : BagManager::instance->item_List) {
            if (item->itemSave->ID == kApprenticeSword) {
                EXPECT_EQ(item->itemSave->Level, Stage(kStage1)->adventureType->EquipLevel)
                    << "a dropped piece has the stage's equipment level";
            }
        }
    }
}

TEST_F(AdventureManagerTest, AHundredPercentItemChancePaysTheWholeMinutesAndMaybeOneMore) {
    UseStages({"101000001>%:100"});
    StartGame();
    ChooseIdleStage(kStage1);

    // Unlike coins, a chance item also values the part of a minute: 1.5 minutes at 100 percent is
    // one certain piece and a 50 percent chance of another.
    std::vector<std::int32_t> pieces;
    for (int payment = 0; payment < 12; ++payment) {
        const std::int32_t before = CountOf(kIronOre);
        AwayFor(90);  // 1.5 minutes: one piece, and a second one half the time
        pieces.push_back(CountOf(kIronOre) - before);
    }
    EXPECT_EQ(
        std::count(pieces.begin(), pieces.end(), 1) + std::count(pieces.begin(), pieces.end(), 2),
        static_cast<std::ptrdiff_t>(pieces.size()))
        << ::testing::PrintToString(pieces);
    // With even odds, twelve payments come out all alike in about 2 of 4096 runs, so both results
    // are to be expected here.
    EXPECT_NE(std::count(pieces.begin(), pieces.end(), 1), 0);
    EXPECT_NE(std::count(pieces.begin(), pieces.end(), 2), 0);
}

TEST_F(AdventureManagerTest, ItemRatesPastWhatAStackHoldsPayOneFullStack) {
    const char* const values[] = {
        "101000001>C:2147483647",
        "101000001>%:100000000000000000000000",  // more pieces than 64 bits count
    };
    for (const char* value : values) {
        SCOPED_TRACE(value);
        UseStages({value});
        StartGame();
        ChooseIdleStage(kStage1);
        // At the first rate 180 minutes make about 386 billion pieces, and at the second far more
        // than 64 bits hold, so the amount must be capped before it is narrowed. The total equals
        // one full stack exactly; CountOf adds in 32 bits and has no room for more.
        runner.Skip(3 * kHour);
        runner.RunFrames(1);
        EXPECT_EQ(CountOf(kIronOre), std::numeric_limits<std::int32_t>::max());
    }
}

TEST_F(AdventureManagerTest, ChangingTheIdleStageMidMinuteValuesTheWholeMinuteAtTheNewRates) {
    UseStages({"2>10", "2>1000"});
    StartGame();
    ChooseIdleStage(kStage1);
    runner.RunRealSeconds(50);
    // The choice leaves lastGainTime alone, so 50 and 11 seconds add up to one paid minute.
    // Splitting that minute by time would give about 175 coins, and the old rate 10.
    ChooseIdleStage(kStage2);
    runner.RunRealSeconds(11);
    EXPECT_EQ(Power().coin, 1000);
}

TEST_F(AdventureManagerTest, AClockSetBackAnHourPaysNothingAndIncomeResumesAtOnce) {
    UseStages({"2>30"});
    StartGame();
    ChooseIdleStage(kStage1);
    // The half second puts the clock clearly past the minute, so the first payment is in before
    // the clock is moved.
    runner.RunRealSeconds(60.5);
    ASSERT_EQ(Power().coin, 30);

    // lastGainTime now lies about an hour ahead. If it stayed there, no minute would be due until
    // the clock had caught up with it.
    Clock::Advance(-kHour);
    runner.RunRealSeconds(1);
    EXPECT_EQ(Power().coin, 30);
    EXPECT_EQ(Adventures().lastGainTime, Now()) << "the clock counts from the new time";
    runner.RunRealSeconds(60);
    EXPECT_EQ(Power().coin, 60) << "a minute later the next minute is paid";
}

TEST_F(AdventureManagerTest, RewardsWaitUntilTheGameHasStarted) {
    UseStages({"2>30"});
    StartGame();
    // Cleared only after StartGame, so the scene runs its frames as usual and the payment alone is
    // held back. lastGainTime must stand still meanwhile, or the three waiting minutes would be
    // lost.
    GameManager::gameStart = false;
    ChooseIdleStage(kStage1);
    const std::string started = Adventures().lastGainTime;

    runner.RunRealSeconds(180);
    EXPECT_EQ(Power().coin, 0);
    EXPECT_EQ(Adventures().lastGainTime, started);

    GameManager::gameStart = true;
    runner.RunRealSeconds(1);
    EXPECT_EQ(Power().coin, 3 * 30) << "the waiting minutes are paid once the game runs";
}

TEST_F(AdventureManagerTest, APaymentThatFailsHalfwayIsReportedOnceAndNotPaidAgain) {
    auto content = ShippedDataBase();
    // The game still starts with this row; the unknown kind only fails when a sword is to be paid.
    for (auto& row : content["ItemDB"]) {
        if (row["ID"] == kApprenticeSword) {
            row["AppearanceType"] = "NoSuchKind";
        }
    }
    auto& stages = content["AdventureDB"];
    stages.erase(stages.begin() + 1, stages.end());
    // Entries are paid in order, so the coins are already counted when the sword fails.
    stages[0]["Value"] = "2>30;101100501>C:1";
    UseDataBase(content);
    StartGame();
    ChooseIdleStage(kStage1);

    AwayFor(60);
    // Gives the checks that follow time to pay again. The coins stay at 30 only if lastGainTime
    // moves on although the payment failed.
    runner.RunRealSeconds(5);
    EXPECT_EQ(Power().coin, 30) << "the coins before the failing entry are paid once";
    EXPECT_EQ(OpenErrors().size(), 1u);
    AwayFor(60);
    EXPECT_EQ(Power().coin, 60) << "the next minute is still paid";
    EXPECT_EQ(OpenErrors().size(), 1u) << "the same failure is told once";
}

TEST_F(AdventureManagerTest, AnUnreadableRewardTimeIsReportedOnceAndTheClockRestarts) {
    UseStages({"2>30"});
    // Years beyond the clock's range would overflow the time span and pay for any length.
    for (const std::string time : {"not a time", "1600/1/1 0:00:00", "3000/1/1 0:00:00"}) {
        SCOPED_TRACE(time);
        J_Data record;
        record.guaJiAdventureID = kStage1;
        record.lastGainTime = time;
        JsonUse::StoreRecord(record);
        GameManager::ResetProcessValues();
        StartGame();
        TakeOfflineReward();

        // Far less than a minute, so any coins here could only come from the unreadable time.
        runner.RunRealSeconds(2);
        EXPECT_EQ(Power().coin, 0);
        ASSERT_EQ(OpenErrors().size(), 1u);
        EXPECT_NE(OpenErrors()[0].find(time), std::string::npos) << OpenErrors()[0];
        // The bad text was replaced by a time the clock can read, which is why the next 60 seconds
        // pay one ordinary minute.
        EXPECT_TRUE(Clock::Parse(Adventures().lastGainTime).has_value());

        runner.RunRealSeconds(60);
        EXPECT_EQ(Power().coin, 30);
        EXPECT_EQ(OpenErrors().size(), 1u);
    }
}

TEST_F(AdventureManagerTest, AStageTheContentLacksIsCarriedThroughASaveAndPaysNothing) {
    UseStages({"2>30"});
    const std::string tenMinutesAgo = Clock::Format(platform::DateTime{2026, 1, 5, 8, 50, 0});
    J_Data record;
    record.guaJiAdventureID = kGoneStage;
    record.lastGainTime = tenMinutesAgo;
    // The unknown stage is stored first, so finding it last after the save shows that the list was
    // rebuilt in the content's order and the stranger added behind it.
    record.adventureSave_List = {std::make_shared<AdventureSave>(AdventureSave{kGoneStage, 3}),
                                 std::make_shared<AdventureSave>(AdventureSave{kStage1, 2})};
    JsonUse::StoreRecord(record);
    StartGame();

    // A known stage at this rate would bring at least 60 coins in this time.
    runner.RunRealSeconds(120);
    EXPECT_EQ(Power().coin, 0);
    EXPECT_EQ(Adventures().guaJiAdventureID, kGoneStage);
    EXPECT_EQ(Adventures().lastGainTime, tenMinutesAgo);
    EXPECT_EQ(Stage(kStage1)->adventureSave->Stars, 2);

    GameManager::instance->PlayerSave();
    const J_Data stored = StoredRecord();
    EXPECT_EQ(stored.guaJiAdventureID, kGoneStage);
    EXPECT_EQ(stored.lastGainTime, tenMinutesAgo);
    std::vector<std::pair<std::int32_t, std::int32_t>> saves;
    for (const auto& save : stored.adventureSave_List) {
        saves.emplace_back(save->ID, save->Stars);
    }
    EXPECT_EQ(saves, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                         {kStage1, 2}, {kStage2, 0}, {kStage3, 0}, {kStage4, 0}, {kGoneStage, 3}}))
        << "the content's stages in order, then the unknown one unchanged";
}

TEST_F(AdventureManagerTest, ARestartShowsTheSameStarsIdleStageAndRewardTime) {
    UseStages({"2>30"});
    StartGame();
    // Stars are set straight on the shared records, without a battle. Whether a stage is open is
    // worked out again at the restart: stage 3 opens through stage 2's one star, and stage 4 stays
    // shut because stage 3 has none.
    Stage(kStage1)->adventureSave->Stars = 3;
    Stage(kStage2)->adventureSave->Stars = 1;
    ChooseIdleStage(kStage2);
    // One minute is paid on the way, so the time compared after the restart is that of a payment
    // and not of the choice. The test never saves by hand and relies on the game's own saving.
    runner.RunRealSeconds(90);
    const std::string paidUpTo = Adventures().lastGainTime;

    RestartGame();
    EXPECT_EQ(Stage(kStage1)->adventureSave->Stars, 3);
    EXPECT_EQ(Stage(kStage2)->adventureSave->Stars, 1);
    EXPECT_TRUE(Stage(kStage3)->isUnlock);
    EXPECT_FALSE(Stage(kStage4)->isUnlock);
    EXPECT_EQ(Adventures().guaJiAdventureID, kStage2);
    EXPECT_EQ(Adventures().lastGainTime, paidUpTo);
    runner.RunFrames(1);
    EXPECT_TRUE(VisibleTips().empty()) << "restoring the idle stage shows no tip";
}

}  // namespace
