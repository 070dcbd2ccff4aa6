/*
 * Runs the skill manager inside a started game scene and checks how saved professions and skills
 * are loaded, upgraded, reset and written back. A test first puts its database changes and save
 * record in place, because both are read when the game starts, and only then acts through the
 * manager singletons. Results are read from the live managers, from the tips and confirmations on
 * screen, and, after a restart, from the stored record.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Json/JsonUse.h"
#include "Json/SaveJson.h"
#include "Managers/PowerManager.h"
#include "SavedProfession.h"
#include "Skill/SkillManager.h"
#include "UI/Tip.h"
#include "game/GameSceneFixture.h"
#include "platform/core/GameObject.h"

namespace {

using testsupport::SavedProfession;

constexpr std::int32_t kWarrior = 105000001;  // max 20, follow-ups berserker and paladin
constexpr std::int32_t kMage = 105000002;
constexpr std::int32_t kBerserker = 105000005;  // needs the warrior, follow-up sword saint
constexpr std::int32_t kPaladin = 105000008;
constexpr std::int32_t kSwordSaint = 105000009;
constexpr std::int32_t kCleave = 106000101;  // a warrior skill
// The loop test adds the rows for these three ids to the database itself.
constexpr std::int32_t kLoopA = 105900001;
constexpr std::int32_t kLoopB = 105900002;
constexpr std::int32_t kOrphanSkill = 106900001;

// Two rows that name each other in AfterProfession form a cycle. The maximum of 5 lies above the
// levels the loop test saves, so clamping plays no part there.
platform::Json LoopRow(std::int32_t id, const char* name, std::int32_t after) {
    return platform::Json{{"ID", id},
                          {"Name", name},
                          {"Status", 1},
                          {"MaxLevel", 5},
                          {"Condition", ""},
                          {"AfterProfession", std::to_string(after)},
                          {"Base", ""},
                          {"Upgrade", "attack>10"},
                          {"Value", "0>基础职业"},
                          {"UpgradePrice", "0:0>10/2>10;5:0>10/2>10"},
                          {"Path", "Warrior"},
                          {"Description", ""},
                          {"GetMethod", ""}};
}

class SkillManagerTest : public testsupport::GameSceneFixture {
protected:
    // The instance is looked up on each call and not kept, so the helpers follow whichever manager
    // is current after RestartGame.
    SkillManager& Skills() { return *SkillManager::instance; }
    PowerManager& Power() { return *PowerManager::instance; }
    // The id must belong to a loaded profession, since the result is dereferenced at once.
    Profession& Of(std::int32_t id) { return *Skills().FindProfession(id); }
    std::int32_t LevelOf(std::int32_t id) { return Of(id).professionSave->Level; }

    // The record has to be stored before StartGame, which loads it. A test that changes the
    // database calls UseDataBase before this for the same reason.
    void StartWith(std::vector<std::shared_ptr<ProfessionSave>> professions) {
        J_Data record;
        record.professionSave_List = std::move(professions);
        JsonUse::StoreRecord(record);
        StartGame();
    }
    std::vector<Tip*> PowerTips() const {
        return scene().Find("UI_Canvas/RemindPanel/TipPanel")->GetComponentsInChildren<Tip>();
    }
};

TEST_F(SkillManagerTest, SavesAreClampedAttachedOrCreatedAndTheRestIsKept) {
    J_Data record;
    // One save for each awkward case: an id that no profession has, a level above the maximum of
    // 20, and a second save of an id already seen.
    record.professionSave_List = {SavedProfession(105999999, 4), SavedProfession(kWarrior, 25),
                                  SavedProfession(kWarrior, 3)};
    // The last value is the slot, counted from 1, so slot 2 is found at skill_Arr[1] below.
    record.skillSave_List = {std::make_shared<SkillSave>(SkillSave{kCleave, 99, 2})};
    JsonUse::StoreRecord(record);
    StartGame();

    // The unknown id adds no profession to the list.
    EXPECT_EQ(Skills().profession_List.size(), 11u);
    EXPECT_EQ(LevelOf(kWarrior), 20) << "clamped to the maximum";
    EXPECT_EQ(At(Of(kWarrior).attribute_List, AttributeType::attack), 100) << "5 a level";
    EXPECT_EQ(Power().totalLevel, 20);
    EXPECT_EQ(LevelOf(kMage), 0);
    ASSERT_NE(Skills().skill_Arr[1], nullptr) << "equipped in its saved slot";
    EXPECT_EQ(Skills().skill_Arr[1]->skillType->ID, kCleave);
    EXPECT_EQ(Skills().skill_Arr[1]->skillSave->Level, 10) << "a skill is clamped too";
    EXPECT_EQ(Of(kWarrior).skillList.front()->skillType->ID, kCleave);

    // The restart gets the running state written out, so the record read next is what the game
    // saved and not what the test stored.
    RestartGame();
    const J_Data saved = StoredRecord();
    ASSERT_EQ(saved.professionSave_List.size(), 13u) << "11 professions, then the unclaimed";
    EXPECT_EQ(saved.professionSave_List[1]->ID, kMage);
    EXPECT_EQ(saved.professionSave_List[1]->Level, 0) << "written although it had no save";
    EXPECT_EQ(saved.professionSave_List[11]->ID, 105999999);
    EXPECT_EQ(saved.professionSave_List[11]->Level, 4);
    EXPECT_EQ(saved.professionSave_List[12]->ID, kWarrior) << "the second save of an id";
    EXPECT_EQ(saved.professionSave_List[12]->Level, 3);
    // Only one skill save went in, so the others were created for skills that had none.
    EXPECT_EQ(saved.skillSave_List.size(), 22u);
}

TEST_F(SkillManagerTest, ALoweredMaxLevelKeepsTheSavedLevelUntilItIsRaisedAgain) {
    // Each call starts again from the shipped database, so changes do not pile up. A new maximum
    // takes effect only at the next start.
    const auto withMaxLevel = [this](std::int32_t maxLevel) {
        auto content = ShippedDataBase();
        for (auto& row : content["ProfessionDB"]) {
            if (row["ID"] == kWarrior) {
                row["MaxLevel"] = maxLevel;
            }
        }
        UseDataBase(content);
    };
    withMaxLevel(12);
    StartWith({SavedProfession(kWarrior, 18)});
    EXPECT_EQ(LevelOf(kWarrior), 12) << "played at the lowered maximum";
    // 12 levels at 5 attack each give 60; the saved 18 would give 90.
    EXPECT_EQ(At(Of(kWarrior).attribute_List, AttributeType::attack), 60);
    EXPECT_EQ(Power().totalLevel, 12);

    withMaxLevel(0);
    RestartGame();
    // This was written by the session that played at 12, so the save must carry the original 18
    // and not the clamped level. Index 0 is the warrior, the first profession written.
    EXPECT_EQ(StoredRecord().professionSave_List.at(0)->Level, 18);
    EXPECT_EQ(LevelOf(kWarrior), 0);

    withMaxLevel(20);
    RestartGame();
    EXPECT_EQ(StoredRecord().professionSave_List.at(0)->Level, 18);
    EXPECT_EQ(LevelOf(kWarrior), 18) << "the saved level is back";

    // Once the player changes the level, the save holds what the player did.
    withMaxLevel(12);
    RestartGame();
    // The reset replaces the retained 18 with 0, so raising the maximum again must not bring the
    // old level back.
    Skills().ResetProfession(Of(kWarrior), true);
    withMaxLevel(20);
    RestartGame();
    EXPECT_EQ(LevelOf(kWarrior), 0);
}

TEST_F(SkillManagerTest, APrerequisiteBelowItsMaximumIsNamedAndNothingIsPaid) {
    // One level short of the maximum of 20, the closest a prerequisite can come and still block
    // the berserker.
    StartWith({SavedProfession(kWarrior, 19)});
    Power().professionExp = 10000;
    Power().coin = 10000;
    EXPECT_EQ(Skills().MissingPrerequisite(Of(kBerserker)).get(), &Of(kWarrior));
    EXPECT_TRUE(OpenConfirmations().empty()) << "asking shows nothing";

    Skills().UpgradeProfession(Of(kBerserker));
    EXPECT_EQ(OpenConfirmations(), (std::vector<std::string>{"前置职业[战士]未满级"}));
    EXPECT_EQ(LevelOf(kBerserker), 0);
    EXPECT_EQ(Power().professionExp, 10000);
    EXPECT_EQ(Power().coin, 10000);

    // From 19: 300 + 600 x 9 / 10 experience, 800 + 1600 x 9 / 10 coin.
    Skills().UpgradeProfession(Of(kWarrior));
    EXPECT_EQ(LevelOf(kWarrior), 20);
    EXPECT_EQ(Power().professionExp, 10000 - 840);
    EXPECT_EQ(Power().coin, 10000 - 2240);
    // The balances checked after the berserker is learned also show that this refused upgrade
    // costs nothing: only 840 and 1000 experience are gone by then.
    Skills().UpgradeProfession(Of(kWarrior));
    EXPECT_EQ(LevelOf(kWarrior), 20) << "no level past the maximum";
    EXPECT_EQ(Skills().MissingPrerequisite(Of(kBerserker)), nullptr);

    Skills().UpgradeProfession(Of(kBerserker));
    EXPECT_EQ(LevelOf(kBerserker), 1);
    EXPECT_EQ(Power().professionExp, 10000 - 840 - 1000);
    EXPECT_EQ(Power().coin, 10000 - 2240 - 2500);
    // The slots hold profession experience, skill experience and coin, in that order.
    EXPECT_EQ(Of(kBerserker).professionSave->totalUpgradePrice.countPrice,
              (std::vector<std::int64_t>{1000, 0, 2500}));
    EXPECT_EQ(Power().totalLevel, 21);
    ASSERT_EQ(PowerTips().size(), 1u) << "the notices of both levels read as one";
    EXPECT_EQ(PowerTips()[0]->content->text, "战力" + std::to_string(Power().power));
    // Still the one confirmation from the refused attempt; the upgrades that went through opened
    // none.
    EXPECT_EQ(OpenConfirmations().size(), 1u);

    // The level is written straight into the save, which skips the reset cascade and leaves the
    // berserker learned above a prerequisite that is no longer met.
    Of(kWarrior).professionSave->Level = 5;
    Skills().UpgradeProfession(Of(kBerserker));
    EXPECT_EQ(LevelOf(kBerserker), 2) << "only learning checks the prerequisites";

    // Emptying the coin alone is enough to block the upgrade, whatever experience is left.
    Power().coin = 0;
    Skills().UpgradeProfession(Of(kBerserker));
    EXPECT_EQ(LevelOf(kBerserker), 2) << "not affordable";
}

TEST_F(SkillManagerTest, AResetRefundsFollowUpsDepthFirstAndTellsThePowerOnce) {
    // The amounts paid differ for each profession, so the order of the refunds can be read from
    // the gains. The paladin at level 0 has nothing to give back and must add no gain.
    StartWith({SavedProfession(kWarrior, 20, {300, 7, 1250}),
               SavedProfession(kBerserker, 2, {2000, 50, 5000}),
               SavedProfession(kSwordSaint, 1, {15000, 0, 40000}), SavedProfession(kPaladin, 0)});
    Power().AttributeUpdate(false);
    // Taken while the levels still count. The comparison with 615 further down needs it to show
    // that power really fell, which is what the red tip stands for.
    const std::int64_t before = Power().power;

    Skills().ResetProfession(Of(kWarrior), true);
    // Sword saint (under the berserker) first, then the berserker, then the warrior itself.
    EXPECT_EQ(VisibleGains(),
              (std::vector<std::string>{"X15000", "X40000", "X2000", "X5000", "X300", "X1250"}));
    // 300 + 2000 + 15000 experience, and below it 1250 + 5000 + 40000 coin. The 7 and 50 skill
    // experience paid are dropped.
    EXPECT_EQ(Power().professionExp, 17300);
    EXPECT_EQ(Power().coin, 46250);
    EXPECT_EQ(Power().skillExp, 0) << "skill experience is not returned";
    for (const std::int32_t id : {kWarrior, kBerserker, kSwordSaint, kPaladin}) {
        EXPECT_EQ(LevelOf(id), 0) << id;
        EXPECT_EQ(Of(id).professionSave->totalUpgradePrice.countPrice,
                  (std::vector<std::int64_t>{0, 0, 0}));
    }
    EXPECT_EQ(Of(kWarrior).attribute_List, AttributeVector{});
    EXPECT_EQ(Power().totalLevel, 0);
    // The power left with every profession at level 0.
    EXPECT_EQ(Power().power, 615);
    const auto tips = PowerTips();
    ASSERT_EQ(tips.size(), 1u) << "one power tip for the whole cascade";
    EXPECT_EQ(tips[0]->content->text, "战力615");
    EXPECT_LT(615, before);
    EXPECT_EQ(tips[0]->content->color, platform::Color::Red()) << "power fell";

    Skills().ResetProfession(Of(kWarrior), true);
    EXPECT_EQ(PowerTips().size(), 1u) << "a profession at level 0 is left alone";
}

// Resetting the first profession reaches the second, which leads back to the first. A cascade that
// went round again would refund twice or never end.
TEST_F(SkillManagerTest, FollowUpsThatLoopBackAreResetOnceEach) {
    auto content = ShippedDataBase();
    content["ProfessionDB"].push_back(LoopRow(kLoopA, "甲", kLoopB));
    content["ProfessionDB"].push_back(LoopRow(kLoopB, "乙", kLoopA));
    // The skill belongs to an id that no profession has, so loading must cope with an owner it
    // can't find.
    content["SkillDB"].push_back(platform::Json{{"ID", kOrphanSkill},
                                                {"Name", "无主技能"},
                                                {"Status", 1},
                                                {"Type", 0},
                                                {"BelongTo", "105999999"},
                                                {"MaxLevel", 1},
                                                {"Energy", 0},
                                                {"Value", 0},
                                                {"Path", "Cleave"},
                                                {"Description", ""},
                                                {"GetMethod", ""}});
    UseDataBase(content);
    StartWith({SavedProfession(kLoopA, 2, {20, 0, 20}), SavedProfession(kLoopB, 1, {10, 0, 10})});

    Skills().ResetProfession(Of(kLoopA), true);
    EXPECT_EQ(LevelOf(kLoopA), 0);
    EXPECT_EQ(LevelOf(kLoopB), 0);
    // 20 from the first and 10 from the second; a repeated visit to either would push the sum past
    // 30.
    EXPECT_EQ(Power().professionExp, 30) << "each refunded once";
    EXPECT_EQ(Power().coin, 30);
    EXPECT_EQ(PowerTips().size(), 1u);

    // The orphan was appended to the end of SkillDB, so it is the last skill in the list.
    const auto& orphan = *Skills().skill_List.back();
    EXPECT_EQ(orphan.skillType->ID, kOrphanSkill);
    EXPECT_EQ(orphan.profession, nullptr) << "listed, under no profession";
}

}  // namespace
