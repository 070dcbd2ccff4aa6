#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "Adventure/AdventureManager.h"
#include "Adventure/AdventurePanel.h"
#include "Bag/BagManager.h"
#include "Bag/DropGuarantee.h"
#include "Character/CharacterEquipmet.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "game/GameSceneFixture.h"
#include "platform/core/Clock.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/VisibleUi.h"

namespace {

// The first two shipped stages, 1-1 and 1-2, and pieces of the lowest quality.
constexpr std::int32_t kStage1 = 103001001;
constexpr std::int32_t kStage2 = 103001002;
constexpr std::int32_t kHelmet = 101100001;
constexpr std::int32_t kGloves = 101100201;
constexpr std::int32_t kBow = 101100801;
constexpr std::int32_t kDry = DropGuarantee::dryDrops;

class DropGuaranteeTest : public testsupport::GameSceneFixture {
protected:
    AdventureManager& Adventures() { return *AdventureManager::instance; }

    // Stage 1-1 drops a pair of gloves a minute, 1-2 a helmet; the hero wears a bow far
    // beyond any stage's and a helmet below every stage's, and no gloves. So a pair of gloves
    // is no upgrade anywhere, and 1-2's helmet is one for the head alone.
    void StartWithBowAndWornOutHelmet() {
        auto content = ShippedDataBase();
        auto& stages = content["AdventureDB"];
        stages.erase(stages.begin() + 2, stages.end());
        // Profession experience too: an offline reward without it grants nothing.
        stages[0]["Value"] = "0>1;" + std::to_string(kGloves) + ">C:1";
        stages[1]["Value"] = "0>1;" + std::to_string(kHelmet) + ">C:1";
        UseDataBase(content);
        J_Data record;
        record.itemSave_List = {Worn(kBow, "Bow", 1000), Worn(kHelmet, "Helmet", 0)};
        JsonUse::StoreRecord(record);
        StartGame();
    }

    static std::shared_ptr<ItemSave> Worn(std::int32_t id, const char* kind, std::int32_t level) {
        auto piece = std::make_shared<ItemSave>();
        piece->SetItemSave(ItemSave(id, 1, level, true, false), 1, true, kind);
        return piece;
    }

    void IdleMinutesOn(std::int32_t stage, int minutes) {
        Adventures().SetGuaJiAdventure(Adventures().GetGuaJiAdventure(stage));
        for (int minute = 0; minute < minutes; ++minute) {
            runner.Skip(60);
            runner.RunFrames(1);
        }
    }

    // Pieces of that kind in the bag that the hero does not wear.
    static int Unworn(AppearanceEnum kind) {
        int count = 0;
        for (const auto& item : BagManager::instance->item_List) {
            count += item->appearanceEnum == kind && !item->itemSave->isEquiped ? 1 : 0;
        }
        return count;
    }

    const Adventure& Stage(std::int32_t id) { return *Adventures().GetGuaJiAdventure(id); }

    std::shared_ptr<Item> TheUnworn(AppearanceEnum kind) {
        for (const auto& item : BagManager::instance->item_List) {
            if (item->appearanceEnum == kind && !item->itemSave->isEquiped) {
                return item;
            }
        }
        return nullptr;
    }

    void OpenAdventureScreen() {
        platform::PressButton("UI_Canvas/ButtonPanel/MiddleButtons/AdventureBtn");
        runner.RunFrames(1);
    }

    // The guarantee's line as the adventure screen shows it.
    std::string Shown() {
        const auto lines = platform::VisibleUi().LabelsContaining("装备保底：再掉落");
        return lines.size() == 1 ? lines[0] : "not one line: " + ::testing::PrintToString(lines);
    }

    bool HasTip(const std::string& text) {
        runner.RunFrames(1);
        const auto tips = VisibleTips();
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }

    static std::string Line(int dropsLeft) {
        return "装备保底：再掉落" + std::to_string(dropsLeft) + "件无提升的装备，必出一件精选装备";
    }
};

TEST_F(DropGuaranteeTest, EachWornPlaceGetsItsPieceWhenItsDrySpellEndsAndNeverBefore) {
    StartWithBowAndWornOutHelmet();
    OpenAdventureScreen();
    EXPECT_EQ(Shown(), Line(kDry));

    IdleMinutesOn(kStage1, 10);
    EXPECT_EQ(Shown(), Line(kDry - 10));
    // An upgrade for the head only: the bow's dry spell goes on, the head's starts again.
    IdleMinutesOn(kStage2, 1);
    EXPECT_EQ(Unworn(AppearanceEnum::Helmet), 1);
    EXPECT_EQ(Shown(), Line(kDry - 11));

    for (int drop = 12; drop < kDry; ++drop) {
        IdleMinutesOn(kStage1, 1);
        ASSERT_EQ(Unworn(AppearanceEnum::Bow), 0) << "a bow came after " << drop << " drops";
    }
    EXPECT_EQ(Shown(), Line(1));
    IdleMinutesOn(kStage1, 1);
    ASSERT_EQ(Unworn(AppearanceEnum::Bow), 1) << "the bow's dry spell is over";
    const Item& bow = *TheUnworn(AppearanceEnum::Bow);
    EXPECT_EQ(bow.itemSave->ID, kBow) << "the worn kind in the quality the stage drops";
    EXPECT_EQ(bow.itemSave->Level, Stage(kStage1).adventureType->EquipLevel);
    EXPECT_TRUE(HasTip("装备保底：获得[猎人短弓]"));
    EXPECT_EQ(Unworn(AppearanceEnum::Helmet), 1);
    EXPECT_EQ(Shown(), Line(11));

    IdleMinutesOn(kStage1, 10);
    EXPECT_EQ(Unworn(AppearanceEnum::Helmet), 1);
    IdleMinutesOn(kStage1, 1);
    EXPECT_EQ(Unworn(AppearanceEnum::Helmet), 2) << "the head's dry spell is over";
    EXPECT_EQ(Unworn(AppearanceEnum::Bow), 1);
    EXPECT_EQ(Shown(), Line(kDry - 11));
    EXPECT_EQ(Unworn(AppearanceEnum::Gloves), kDry + 10)
        << "the stage's own drops are as they were";
}

TEST_F(DropGuaranteeTest, TheOfflineRewardCountsAndTheCountsOutliveARestart) {
    StartWithBowAndWornOutHelmet();
    IdleMinutesOn(kStage1, 10);
    RestartGame();
    TakeOfflineReward();
    OpenAdventureScreen();
    EXPECT_EQ(Shown(), Line(kDry - 10));
    EXPECT_EQ(StoredRecord().dropsWithoutUpgrade[CharacterEquipmet::MainHand], 10);
    EXPECT_EQ(StoredRecord().dropsWithoutUpgrade[CharacterEquipmet::GlovesSlot], 0)
        << "a place the hero leaves empty does not count";

    // Away long enough to end the dry spell of both places and count five more.
    runner.Quit();
    GameManager::ResetProcessValues();
    platform::Clock::Advance(60.0 * (kDry - 10 + 5));
    StartGame();
    TakeOfflineReward();
    EXPECT_EQ(Unworn(AppearanceEnum::Bow), 1);
    EXPECT_EQ(Unworn(AppearanceEnum::Helmet), 1);
    OpenAdventureScreen();
    EXPECT_EQ(Shown(), Line(kDry - 5));
}

}  // namespace
