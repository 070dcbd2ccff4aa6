/*
 * Runs the companion manager inside a started game scene and checks how companions are built from
 * stored saves and content, what an upgrade costs, what a reset gives back and how a look reaches
 * a rig. Saves and changed content are put in place before the game starts, since the manager
 * reads them then. The tests act on the CompanionManager and PowerManager singletons and compare
 * their state with the stored record or the tips on screen. A saved index counts party slots from
 * 1, with 0 for no slot, while companionArr counts from 0, so index 2 is companionArr[1].
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Bag/Appearance/AppearanceManager.h"
#include "Companion/CompanionManager.h"
#include "Json/JsonUse.h"
#include "Json/SaveJson.h"
#include "Managers/PowerManager.h"
#include "Skill/SkillManager.h"
#include "UI/Tip.h"
#include "game/GameSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/LookText.h"
#include "platform/rig/SpriteCollection.h"

namespace {

constexpr std::int32_t kAilin = 107000001;  // max 30; attack 32.5, defence 24, hp 420 a level
constexpr std::int32_t kMoyan = 107000002;
constexpr std::int32_t kFengge = 107000003;
constexpr std::int32_t kCleave = 106000101;

// Nothing is checked here, so a test can store a level above the maximum or an id the content does
// not have. Each skill gets its id and zeros for the rest.
std::shared_ptr<CompanionSave> Saved(std::int32_t id, std::int32_t level, std::int32_t index,
                                     std::vector<std::int32_t> skills = {}) {
    auto save = std::make_shared<CompanionSave>();
    save->ID = id;
    save->Level = level;
    save->index = index;
    for (const std::int32_t skill : skills) {
        save->skillSave_List.push_back(SkillSave{skill, 0, 0});
    }
    return save;
}

class CompanionManagerTest : public testsupport::GameSceneFixture {
protected:
    CompanionManager& Companions() { return *CompanionManager::instance; }
    PowerManager& Power() { return *PowerManager::instance; }
    // Throws instead of returning null, so a wrong id fails the test with its number. The
    // reference points into the manager's list; look the companion up again after RestartGame.
    Companion& Of(std::int32_t id) {
        for (const auto& companion : Companions().companion_List) {
            if (companion->companionType->ID == id) {
                return *companion;
            }
        }
        throw std::out_of_range("no companion " + std::to_string(id));
    }
    void StartWith(std::vector<std::shared_ptr<CompanionSave>> saves) {
        J_Data record;
        record.companionSave_List = std::move(saves);
        JsonUse::StoreRecord(record);
        StartGame();
    }
    std::vector<Tip*> PowerTips() const {
        return scene().Find("UI_Canvas/RemindPanel/TipPanel")->GetComponentsInChildren<Tip>();
    }
};

TEST_F(CompanionManagerTest, CompanionsAreBuiltFromTheirSavesAndThePartyFromTheSavedSlots) {
    StartWith({Saved(107999999, 5, 1, {kCleave}), Saved(kAilin, 99, 2, {kCleave, 106999999})});

    Companion& ailin = Of(kAilin);
    EXPECT_EQ(ailin.companionSave->Level, 30) << "clamped to the maximum";
    // Level 30 gives 100 + 30 * 32.5 = 1075. With the saved level 99 it would be 3317.5, so this
    // also shows that the attributes use the clamped level.
    EXPECT_EQ(At(ailin.attribute_List, AttributeType::attack), 32.5f * 30 + 100);
    ASSERT_EQ(ailin.skill_List.size(), 2u);
    // Pointers are compared: the companion shares the skill object with the SkillManager instead
    // of holding a copy.
    EXPECT_EQ(ailin.skill_List[0], SkillManager::instance->skill_List[0]) << "the hero's skill";
    EXPECT_EQ(ailin.skill_List[1], nullptr) << "an id no skill has";
    EXPECT_EQ(Companions().companionArr[0], nullptr) << "the unknown companion is not placed";
    EXPECT_EQ(Companions().companionArr[1].get(), &ailin);

    // Moyan has no save in the record, so a level 0 companion outside the party is expected, with
    // the base attributes only.
    const Companion& moyan = Of(kMoyan);
    EXPECT_EQ(moyan.companionSave->Level, 0);
    EXPECT_EQ(moyan.companionSave->index, 0);
    const AttributeVector levelZero{100, 0, 100, 0, 1000, 0, 5, 10, 100, 100, 100};
    EXPECT_EQ(moyan.attribute_List, levelZero);

    RestartGame();
    const J_Data saved = StoredRecord();
    ASSERT_EQ(saved.companionSave_List.size(), 9u) << "eight companions, then the unclaimed";
    EXPECT_EQ(saved.companionSave_List[1]->ID, kMoyan);
    ASSERT_EQ(saved.companionSave_List[1]->skillSave_List.size(), 2u);
    EXPECT_EQ(saved.companionSave_List[1]->skillSave_List[1].ID, 106000202);
    // The save with the unknown id must survive unchanged, level and slot included. Its index 1
    // does not take anything from Ailin, who is still found in slot 2.
    const auto& unknown = *saved.companionSave_List[8];
    EXPECT_EQ(unknown.ID, 107999999);
    EXPECT_EQ(unknown.Level, 5);
    EXPECT_EQ(unknown.index, 1);
    EXPECT_EQ(Companions().companionArr[1].get(), &Of(kAilin)) << "the party after a restart";
}

TEST_F(CompanionManagerTest, ALoweredMaxLevelKeepsTheSavedLevelUntilItIsRaisedAgain) {
    // Edits a copy of the shipped content and installs it. It takes effect at the next start, so
    // call it before StartWith or RestartGame.
    const auto withMaxLevel = [this](std::int32_t maxLevel) {
        auto content = ShippedDataBase();
        for (auto& row : content["CompanionDB"]) {
            if (row["ID"] == kAilin) {
                row["MaxLevel"] = maxLevel;
            }
        }
        UseDataBase(content);
    };
    // A maximum below zero must give level 0, not level -1.
    withMaxLevel(-1);
    StartWith({Saved(kAilin, 25, 1)});
    EXPECT_EQ(Of(kAilin).companionSave->Level, 0);
    const float hpAtLevel0 = At(Of(kAilin).attribute_List, AttributeType::hp);

    withMaxLevel(30);
    RestartGame();
    EXPECT_EQ(StoredRecord().companionSave_List.at(0)->Level, 25);
    EXPECT_EQ(Of(kAilin).companionSave->Level, 25) << "the saved level is back";
    // The difference cancels the base value, leaving 25 levels of 420 hp, which is 10500.
    EXPECT_EQ(At(Of(kAilin).attribute_List, AttributeType::hp) - hpAtLevel0, 25 * 420);
}

TEST_F(CompanionManagerTest, UpgradesArePaidAndAResetRefundsButKeepsThePartySlot) {
    StartWith({Saved(kAilin, 0, 2), Saved(kFengge, 0, 0)});
    Power().skillExp = 1000;
    Power().coin = 1000;
    Power().AttributeUpdate(false);
    // Taken before the first upgrade, with Ailin already in slot 2 at level 0. The later power
    // checks are differences from this value, and the reset must return to it exactly.
    const std::int64_t partyOfOne = Power().power;

    Companion& ailin = Of(kAilin);
    Companions().UpgradeCompanion(ailin);
    // From 1: 30 + 370 / 10 skill experience, 100 + 1400 / 10 coin.
    Companions().UpgradeCompanion(ailin);
    EXPECT_EQ(ailin.companionSave->Level, 2);
    EXPECT_EQ(Power().skillExp, 1000 - 30 - 67);
    EXPECT_EQ(Power().coin, 1000 - 100 - 240);
    // The total adds up what each level cost: 30 + 67 = 97 skill experience and 100 + 240 = 340
    // coin. The refund is worked out from these sums, so they must match what was paid.
    EXPECT_EQ(ailin.companionSave->totalUpgradePrice.countPrice,
              (std::vector<std::int64_t>{0, 97, 340}));
    EXPECT_EQ(At(ailin.attribute_List, AttributeType::hp), 1840);
    // Two levels: attack +65 (worth 65), defence +48 and hp +840 (worth 84).
    EXPECT_EQ(Power().power, partyOfOne + 65 + 48 + 84);
    ASSERT_EQ(PowerTips().size(), 1u) << "the notices of both levels read as one";
    EXPECT_EQ(PowerTips()[0]->content->text, "战力" + std::to_string(Power().power));

    const std::int64_t withAilin = Power().power;
    Companions().UpgradeCompanion(Of(kFengge));
    EXPECT_EQ(Of(kFengge).companionSave->Level, 1);
    EXPECT_EQ(Power().power, withAilin) << "a companion outside the party adds no power";
    EXPECT_EQ(PowerTips().back()->content->color, platform::Color::Green());

    const auto gainsBefore = VisibleGains().size();
    Companions().ResetCompanion(ailin);
    EXPECT_EQ(ailin.companionSave->Level, 0);
    // The coin runs 1000, 660 after Ailin's two levels, 560 after Fengge's one, then 900 with the
    // 340 back.
    EXPECT_EQ(Power().coin, 1000 - 100 - 240 - 100 + 340) << "Fengge took 100";
    EXPECT_EQ(Power().skillExp, 1000 - 30 - 67 - 30) << "skill experience is not returned";
    EXPECT_EQ(ailin.companionSave->totalUpgradePrice.countPrice,
              (std::vector<std::int64_t>{0, 0, 0}));
    EXPECT_EQ(VisibleGains().size(), gainsBefore + 1) << "only the coin: no experience was paid";
    EXPECT_EQ(VisibleGains().back(), "X340");
    EXPECT_EQ(ailin.companionSave->index, 2);
    EXPECT_EQ(Companions().companionArr[1].get(), &ailin) << "still in its party slot";
    EXPECT_EQ(Power().power, partyOfOne);

    // A second reset finds nothing to undo, so the number of tips must stay the same.
    const auto tips = PowerTips().size();
    Companions().ResetCompanion(ailin);
    EXPECT_EQ(PowerTips().size(), tips) << "a companion at level 0 is left alone";
}

TEST_F(CompanionManagerTest, GetCharacterLoadsALookIntoTheScratchRigThatIsNeverDrawn) {
    StartGame();
    const std::string look = platform::Resources::LoadText("CompanionJSON/Zichen");
    platform::CharacterRig* rig = Companions().GetCharacter(look);
    ASSERT_EQ(rig, Companions().character_Default.get());
    EXPECT_FALSE(rig->gameObject().activeInHierarchy());
    const auto& sprites = *AppearanceManager::instance->spriteCollection;
    ASSERT_NE(rig->helmet, nullptr);
    EXPECT_EQ(rig->helmet, sprites.Find(platform::SpriteKind::Helmet, "StarCrown")->sprite);
    EXPECT_EQ(rig->weaponType, platform::WeaponType::Firearm1H);
    // A second rig reads the same text directly. Comparing the written texts covers the whole look
    // without naming every part.
    auto& own = scene().CreateObject("Own").AddComponent<platform::CharacterRig>();
    platform::LookText::Read(look, own, sprites);
    EXPECT_EQ(platform::LookText::Write(*rig), platform::LookText::Write(own))
        << "the whole look, colours and faces too";

    Companions().GetCharacter(platform::Resources::LoadText("CompanionJSON/Ailin"));
    EXPECT_EQ(rig->helmet, nullptr) << "a later look replaces the earlier one";
    // Ailin's look is the state to keep. The next text is well-formed JSON with the wrong kind of
    // value for its parts, so the read has to fail without leaving the rig half changed.
    const std::string before = platform::LookText::Write(*rig);
    EXPECT_THROW(Companions().GetCharacter("{\"parts\": 3}"), platform::LookTextError);
    EXPECT_EQ(platform::LookText::Write(*rig), before) << "a text that is no look changes nothing";
}

}  // namespace
