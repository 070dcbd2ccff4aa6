/*
 * Plays the companion screen as a player would, pressing visible buttons by their label, and
 * checks the effect on the panel, the party, the fighters' rigs and the stored record. A test
 * first changes content or looks if it needs to, then stores a record and starts the game, because
 * the party and its looks are set up at the start. After that, clicks go through the screen to the
 * CompanionManager, PowerManager and BattleManager singletons, which the helpers read back. Places
 * and fighters are numbered from 1, while the manager's party array starts at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Character/CharacterBattle.h"
#include "Character/CharacterInfo.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPanel.h"
#include "DataBase/AdventureSave.h"
#include "DataBase/Companion.h"
#include "DataBase/CompanionType.h"
#include "Json/JsonUse.h"
#include "Managers/PowerManager.h"
#include "Static/CountType.h"
#include "Static/Settings.h"
#include "game/GameSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/LookText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/VisibleUi.h"
#include "support/CaseName.h"

namespace {

using platform::CharacterRig;
using platform::ReadText;
using platform::WeaponType;

constexpr std::int32_t kAilin = 107000001;   // sword and shield; 30 levels
constexpr std::int32_t kMoyan = 107000002;   // staff profession
constexpr std::int32_t kFengge = 107000003;  // bow
// Both paths end in a slash, so callers append the child's path directly.
constexpr const char* kScreen = "UI_Canvas/Screens/CompanionPanel/";
constexpr const char* kInfo = "UI_Canvas/Screens/CompanionPanel/CompanionInfoPanel/Window/Fill/";

// The slot comes before the level here, and slot 0 means outside the party.
std::shared_ptr<CompanionSave> InSlot(std::int32_t id, std::int32_t index, std::int32_t level = 0) {
    auto save = std::make_shared<CompanionSave>();
    save->ID = id;
    save->index = index;
    save->Level = level;
    return save;
}

// Returns a copy of the row, so changing the result leaves the content as it was; SetField is the
// one that writes.
platform::Json Row(platform::Json& content, std::int32_t id) {
    for (auto& row : content["CompanionDB"]) {
        if (row["ID"] == id) {
            return row;
        }
    }
    throw std::out_of_range("no companion " + std::to_string(id));
}

// Writes into the content passed in. An id without a row changes nothing and raises no error, so
// use ids the content has.
void SetField(platform::Json& content, std::int32_t id, const char* field, const char* value) {
    for (auto& row : content["CompanionDB"]) {
        if (row["ID"] == id) {
            row[field] = value;
        }
    }
}

std::string Place(std::int32_t place) {
    return std::string(kScreen) + "Party/Place" + std::to_string(place) + "/Fill/";
}

class CompanionPanelTest : public testsupport::GameSceneFixture {
protected:
    // Fields not set here keep the defaults of a new record. Skill experience and coin go in
    // through the record, so the game starts with them instead of being given them later.
    void StartWith(std::vector<std::shared_ptr<CompanionSave>> saves, std::int64_t skillExp = 0,
                   std::int64_t coin = 0) {
        J_Data record;
        record.companionSave_List = std::move(saves);
        record.skillExp = skillExp;
        record.coin = coin;
        JsonUse::StoreRecord(record);
        StartGame();
    }
    void StartWithParty(std::vector<std::shared_ptr<CompanionSave>> saves) {
        StartWith(std::move(saves));
    }

    // Presses the one button a player can press that reads `label`.
    void Click(const std::string& label) {
        // The visible buttons are collected anew for each click, so what an earlier click opened
        // or closed is taken into account.
        std::vector<platform::Selectable*> found;
        for (const auto& button : platform::VisibleUi(&scene()).PressableButtons()) {
            if (std::ranges::find(button.labels, label) != button.labels.end()) {
                found.push_back(button.widget);
            }
        }
        // No match means the button cannot be reached now, and two matches would leave the choice
        // to chance. Either one stops the test with the count and the label.
        if (found.size() != 1) {
            throw std::runtime_error(std::to_string(found.size()) + " buttons read " + label);
        }
        platform::Click(*found.front());
        // One frame runs before the caller looks at the result or clicks again.
        runner.RunFrames(1);
    }
    void OpenScreen() { Click("伙伴"); }
    bool Shows(const std::string& text) const {
        return !platform::VisibleUi(&scene()).LabelsContaining(text).empty();
    }
    // A held place is recognised by its active Figure object; an empty place shows its add sign
    // instead.
    bool PlaceHeld(std::int32_t place) const {
        return scene().Find(Place(place) + "Figure")->activeSelf();
    }
    std::string PlaceLines(std::int32_t place) const {
        return ReadText(Place(place) + "Figure/LevelLine") + " " +
               ReadText(Place(place) + "Figure/NameLine");
    }
    static Companion& Of(std::int32_t id) {
        for (const auto& companion : CompanionManager::instance->companion_List) {
            if (companion->companionType->ID == id) {
                return *companion;
            }
        }
        throw std::out_of_range("no companion " + std::to_string(id));
    }
    // Takes the array position, so InParty(0) is place 1. An empty place gives 0, which lets tests
    // compare ids without a null check.
    static std::int32_t InParty(std::size_t place) {
        const auto& companion = CompanionManager::instance->companionArr[place];
        return companion ? companion->companionType->ID : 0;
    }
    // Counts every visible tip, whatever it says, so earlier tips must have gone before a test
    // counts new ones.
    std::size_t PowerTips() const { return VisibleTips().size(); }
    // Reads the stored record and not the live companion, to show what a restart would find.
    static std::int32_t StoredIndex(std::int32_t id) {
        for (const auto& save : StoredRecord().companionSave_List) {
            if (save->ID == id) {
                return save->index;
            }
        }
        throw std::out_of_range("no save of " + std::to_string(id));
    }
    // Found as the companion screen finds it: by the CharacterInfo id.
    static CharacterRig& Fighter(std::int32_t id) {
        for (const auto& unit : BattleManager::instance->character_List) {
            if (unit->gameObject().GetComponent<CharacterInfo>()->id == id) {
                return *unit->character;
            }
        }
        throw std::out_of_range("no fighter " + std::to_string(id));
    }
    // Figure(1) is the first entry of the panel's list. Place 0 would become a huge position,
    // which at() rejects with an exception.
    static CharacterRig& Figure(std::int32_t place) {
        auto panel = scene().FindWithTag(CompanionPanel::tag)->GetComponent<CompanionPanel>();
        return *panel->character_List.at(static_cast<std::size_t>(place - 1));
    }
    // A rig of its own with the look read straight from its text.
    CharacterRig& Expected(const std::string& path) {
        // Each call adds another rig to the current scene, so the game must be running. It
        // bypasses the companion code, which makes it an independent measure for figures and
        // fighters.
        auto& rig = scene().CreateObject("Expected").AddComponent<CharacterRig>();
        platform::LookText::Read(platform::Resources::LoadText(path), rig,
                                 *AppearanceManager::instance->spriteCollection);
        return rig;
    }
    // Looks folder of the played content, with one look of our own beside the shipped ones.
    void AddLook(const std::string& name, const std::string& text) {
        const auto looks = dataFolder.parent_path() / "content" / "CompanionJSON";
        std::filesystem::create_directories(looks);
        for (const auto& entry : std::filesystem::directory_iterator(
                 platform::Resources::AssetFolder() / "CompanionJSON")) {
            // Files already there are skipped, so AddLook can run twice without an error. The look
            // of our own is written last and replaces a shipped one of the same name.
            std::filesystem::copy_file(entry.path(), looks / entry.path().filename(),
                                       std::filesystem::copy_options::skip_existing);
        }
        std::ofstream(looks / (name + ".json")) << text;
    }
    // Starts the first adventure directly at the battle panel, without going through the adventure
    // screen.
    void EnterBattle() {
        auto& adventures = *AdventureManager::instance;
        BattleManager::instance->battlePanel->PanelInit(adventures.adventure_List.front());
    }
    std::size_t ErrorsNaming(const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& error : OpenErrors()) {
            count += error.find(name) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Static, so that Figure can use it too. The current scene is asked for on every call and not
    // kept, because a restart may replace it.
    static platform::Scene& scene() { return *platform::Scene::Current(); }

    std::string Info(const std::string& path) const { return ReadText(std::string(kInfo) + path); }
    // The name appears twice in the path: Cost("UpgradeCoin") reads
    // Costs/UpgradeCoinCost/UpgradeCoin. CostShown looks at the line around that text.
    std::string Cost(const std::string& name) const {
        return Info("Costs/" + name + "Cost/" + name);
    }
    bool CostShown(const std::string& name) const {
        return scene().Find(std::string(kInfo) + "Costs/" + name + "Cost")->activeSelf();
    }
    bool UpgradeOpen() const {
        return scene()
            .Find(std::string(kInfo) + "UpgradeBtn")
            ->GetComponent<platform::Button>()
            ->interactable;
    }
    std::string Card(const std::string& path, const std::string& child) const {
        return ReadText(std::string(kScreen) + "Companions/Cards/" + path + "/" + child);
    }
};

TEST_F(CompanionPanelTest, TheScreenShowsACardForEveryCompanionAndAnEmptyPartyOfAddSigns) {
    // No saves at all: every companion in the content must still get a card, at level 0.
    StartWith({});
    OpenScreen();
    EXPECT_TRUE(OpenErrors().empty());
    const auto& companions = CompanionManager::instance->companion_List;
    ASSERT_EQ(companions.size(), 8u);
    for (const auto& companion : companions) {
        const std::string card =
            std::string(kScreen) + "Companions/Cards/" + companion->companionType->Path + "/";
        EXPECT_EQ(ReadText(card + "CompanionName"), companion->companionType->Name);
        EXPECT_EQ(ReadText(card + "Level"), "0");
        EXPECT_TRUE(scene().Find(card + "Face/Head")->activeSelf()) << "every card has a face";
    }
    for (std::int32_t place = 1; place <= 3; ++place) {
        EXPECT_FALSE(PlaceHeld(place));
        EXPECT_TRUE(Shows(std::to_string(place) + "号位"));
    }
    EXPECT_TRUE(std::ranges::all_of(CompanionManager::instance->companionArr,
                                    [](const auto& companion) { return !companion; }));
}

TEST_F(CompanionPanelTest, AnAddSignThenACardPlacesTheCompanionAndMovingItShowsOnePowerTip) {
    StartWith({});
    OpenScreen();
    // The power without companions. Removing Ailin at the end must bring back exactly this value.
    const std::int64_t alone = PowerManager::instance->power;
    Click("1号位");
    EXPECT_TRUE(Shows("请在右侧选择上阵的伙伴"));
    Click("艾琳");
    EXPECT_FALSE(Shows("请在右侧选择上阵的伙伴"));
    EXPECT_TRUE(PlaceHeld(1));
    EXPECT_EQ(PlaceLines(1), "等级0 艾琳");
    EXPECT_EQ(InParty(0), kAilin);
    EXPECT_EQ(Of(kAilin).companionSave->index, 1);
    EXPECT_GT(PowerManager::instance->power, alone) << "the party counts in the power";
    EXPECT_EQ(PowerTips(), 1u);
    EXPECT_EQ(Figure(1).hair, Expected("CompanionJSON/Ailin").hair);
    EXPECT_EQ(Fighter(1).hair, Expected("CompanionJSON/Ailin").hair);

    // The first tip has to disappear, or the check after the move would count it as well.
    runner.RunGameSeconds(3);
    ASSERT_EQ(PowerTips(), 0u);
    // Ailin is still in place 1. Choosing her for place 3 has to move her and not put her in both.
    Click("3号位");
    Click("艾琳");
    EXPECT_FALSE(PlaceHeld(1)) << "place 1 has its add sign back";
    EXPECT_TRUE(Shows("1号位"));
    EXPECT_TRUE(PlaceHeld(3));
    EXPECT_EQ(PlaceLines(3), "等级0 艾琳");
    EXPECT_EQ(InParty(0), 0);
    EXPECT_EQ(InParty(2), kAilin);
    EXPECT_EQ(VisibleTips(),
              std::vector<std::string>{"战力" + std::to_string(PowerManager::instance->power)})
        << "leaving place 1 and taking place 3 read as one notice";

    Press(Place(3) + "Figure/RemoveBtn");
    EXPECT_FALSE(PlaceHeld(3));
    EXPECT_EQ(InParty(2), 0);
    EXPECT_EQ(Of(kAilin).companionSave->index, 0);
    EXPECT_EQ(PowerManager::instance->power, alone);
}

TEST_F(CompanionPanelTest, ThePartyStandsInItsPlacesAndInBattleAfterARestartWithoutAPowerTip) {
    StartWith({});
    OpenScreen();
    Click("1号位");
    Click("风歌");
    Click("2号位");
    Click("墨言");
    RestartGame();
    EXPECT_EQ(PowerTips(), 0u) << "the party is rebuilt silently";
    OpenScreen();
    EXPECT_EQ(PlaceLines(1), "等级0 风歌");
    EXPECT_EQ(PlaceLines(2), "等级0 墨言");
    EXPECT_FALSE(PlaceHeld(3));
    EXPECT_EQ(InParty(0), kFengge);
    EXPECT_EQ(InParty(1), kMoyan);
    EXPECT_EQ(Fighter(1).weaponType, WeaponType::Bow);
    EXPECT_EQ(Fighter(2).weaponType, WeaponType::Firearm1H);
    EnterBattle();
    // Three fighters: the hero and the two companions seated before the restart.
    EXPECT_EQ(BattleManager::instance->battleCharacterNum, 3);
}

TEST_F(CompanionPanelTest, APartyOfSwordStaffAndBowSeatedOnTheScreenEndsEveryBattle) {
    // Fighters keep the slot they claimed beside a target. Once two had passed each other, each
    // could be left holding a slot below the other, and both walked off the field for ever.
    J_Data record;
    // The first two stages are stored as played before the game starts, because the test goes on
    // to choose 1-3 by its button.
    for (const std::int32_t stage : {103001001, 103001002}) {
        record.adventureSave_List.push_back(
            std::make_shared<AdventureSave>(AdventureSave{stage, 3}));
    }
    JsonUse::StoreRecord(record);
    StartGame();
    OpenScreen();
    for (const auto& [place, name] :
         {std::pair{"1号位", "艾琳"}, {"2号位", "墨言"}, {"3号位", "风歌"}}) {
        Click(place);
        Click(name);
    }
    Click("冒险");
    Click("1-3");
    Click("进入战斗");
    const BattlePanel& battle = *BattleManager::instance->battlePanel;
    // At this seed the two first met in battle 417 of this party.
    for (int round = 0; round < 450; ++round) {
        // The limit is 36000 frames, ten minutes at 60 frames a second. It turns a battle that
        // never ends into a failure with its number instead of a hanging test.
        ASSERT_TRUE(runner.RunUntil([&] { return battle.battleOver(); }, 10 * 60 * 60))
            << "battle " << round + 1 << " is still going after ten minutes";
        // Gives the result time to appear before it is looked for. Winning and losing are both
        // fine; what counts is that the battle ended.
        runner.RunFrames(60);
        ASSERT_TRUE(Shows("胜利") || Shows("失败"));
        Click("再次挑战");
    }
}

TEST_F(CompanionPanelTest, OfTwoSavesClaimingOnePlaceTheLaterHoldsItAndTheOtherLeavesTheParty) {
    // Ailin comes first in the content, Moyan after her: Moyan's claim is the last one met.
    StartWithParty({InSlot(kMoyan, 1), InSlot(kAilin, 1)});
    // The order of the content decides and not that of the saves: Moyan is stored first here and
    // still wins the place.
    EXPECT_EQ(InParty(0), kMoyan);
    EXPECT_EQ(Of(kAilin).companionSave->index, 0) << "pushed out, so not saved in the place";
    OpenScreen();
    EXPECT_EQ(PlaceLines(1), "等级0 墨言");

    // Moving Moyan on leaves place 1 empty, also after a restart.
    Click("2号位");
    Click("墨言");
    EXPECT_FALSE(PlaceHeld(1));
    // The first start already set Ailin's index to 0. The restart shows that this was stored, as
    // her old claim would otherwise fill the place Moyan has left.
    RestartGame();
    EXPECT_EQ(StoredIndex(kAilin), 0);
    EXPECT_EQ(StoredIndex(kMoyan), 2);
    EXPECT_EQ(InParty(0), 0) << "the pushed-out companion does not come back";
    EXPECT_EQ(InParty(1), kMoyan);
}

TEST_F(CompanionPanelTest, AStaffWielderHoldsTheStaffOnTheScreenAndShootsItInBattle) {
    StartWithParty({InSlot(kMoyan, 1)});
    EXPECT_EQ(Figure(1).weaponType, WeaponType::Firearm1H);
    EXPECT_EQ(Fighter(1).weaponType, WeaponType::Firearm1H);
    EnterBattle();
    ASSERT_TRUE(BattleManager::startBattle);
    CharacterBattle* staff = BattleManager::instance->RigOf(1);
    // Checks the reach as well as the weapon kind, so the staff must count in the fighter's
    // numbers and not just in its look.
    EXPECT_EQ(staff->attackLength, Settings::attackLength_Staff);
    ASSERT_TRUE(staff->staffBulletPool);
    // Watched frame by frame: a short battle may be over, its time stopped, within seconds.
    EXPECT_TRUE(
        runner.RunUntil([&] { return !staff->staffBulletPool->children().empty(); }, 8 * 60))
        << "it has shot its staff";
}

TEST_F(CompanionPanelTest, EachPartyFighterWearsItsCompanionsLookAndStaffWieldersTheStaff) {
    // Ailin's look carries a sword; a staff profession makes her fight with the staff kind.
    platform::Json content = ShippedDataBase();
    // The second id is the staff profession, so the whole list has to be searched and not only its
    // first entry.
    SetField(content, kAilin, "Profession", "105000008;105000004");
    UseDataBase(content);
    // Place 2 stays empty between two held places, to show that fighters go by place number and
    // are not moved up.
    StartWithParty({InSlot(kFengge, 1), InSlot(kAilin, 3), InSlot(kMoyan, 0)});

    const CharacterRig& bow = Fighter(1);
    const CharacterRig& expectedBow = Expected("CompanionJSON/Fengge");
    EXPECT_EQ(bow.helmet, expectedBow.helmet);
    EXPECT_EQ(bow.hair, expectedBow.hair);
    EXPECT_EQ(bow.armor, expectedBow.armor);
    EXPECT_EQ(bow.expressions[0].eyes, expectedBow.expressions[0].eyes);
    EXPECT_EQ(bow.LayerColor("Hair"), expectedBow.LayerColor("Hair"));
    EXPECT_EQ(bow.weaponType, WeaponType::Bow) << "no staff profession: the look's own kind";

    const CharacterRig& staff = Fighter(3);
    EXPECT_EQ(staff.primaryMeleeWeapon, Expected("CompanionJSON/Ailin").primaryMeleeWeapon);
    EXPECT_EQ(staff.weaponType, WeaponType::Firearm1H);

    // Its rig never received a look, so it has no hair sprite. In battle the same fighter is
    // switched off.
    EXPECT_EQ(Fighter(2).hair, nullptr) << "an empty slot's fighter is left alone";
    EnterBattle();
    ASSERT_TRUE(BattleManager::startBattle);
    EXPECT_FALSE(BattleManager::instance->RigOf(2)->gameObject().activeSelf());
    EXPECT_TRUE(OpenErrors().empty());
}

TEST_F(CompanionPanelTest, TheInformationPanelShowsNumbersGainsAndTheNextLevelsCost) {
    // Level 1 lies on the line from (30, 100) at level 0 to (400, 1500) at level 10.
    StartWith({InSlot(kMoyan, 0, 1)}, 66, 1000);  // one skill experience short
    OpenScreen();
    Click("墨言");
    EXPECT_EQ(Info("NameText"), "墨言\n职业:法师\n等级:1");
    EXPECT_EQ(Info("Face/LevelBadge/Level"), "1");
    // One level on top of the base values: hp 1000 + 250, critical rate 5 + 0.5 and critical
    // damage 10 + 1.5. Attack is 100 + 45.5 = 145.5 and is shown rounded as 146.
    EXPECT_EQ(Info("AttributeText"),
              "攻击力:146\n防御力:100\n生命值:1250\n能量回复:100\n暴击率:5.5%\n暴击伤害:11.5%\n"
              "命中:100\n闪避:100");
    EXPECT_EQ(Info("UpgradeText0"), "攻击力+45.5\n生命值+250\n");
    EXPECT_EQ(Info("UpgradeText1"), "暴击率+0.5%\n暴击伤害+1.5%\n");
    EXPECT_EQ(Cost("UpgradeExp"), "0");
    // 30 + 370 / 10 = 67 skill experience and 100 + 1400 / 10 = 240 coin. With 66 skill experience
    // in hand only one point is missing, while the coin would be enough.
    EXPECT_EQ(Cost("UpgradeSkillExp"), "67");
    EXPECT_EQ(Cost("UpgradeCoin"), "240");
    EXPECT_TRUE(CostShown("UpgradeCoin"));
    EXPECT_FALSE(UpgradeOpen()) << "not affordable";
    EXPECT_TRUE(scene().Find(std::string(kInfo) + "Face/Helmet")->activeSelf())
        << "Moyan's hat is shown";
    // The press is still answered when the upgrade is not affordable: a tip names the shortfall,
    // 67 - 66 = 1, and neither level nor coin changes.
    Click("升级");
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"技能经验不足，还差1"});
    EXPECT_EQ(Of(kMoyan).companionSave->Level, 1);
    EXPECT_EQ(PowerManager::instance->coin, 1000) << "nothing paid";

    Click("关闭");
    // Brings skill experience to exactly 67, so having just the price must be enough. The panel
    // was closed first and is opened again to show the new state.
    PowerManager::instance->AddCount(CountType::skillExp, 1);
    Click("墨言");
    EXPECT_TRUE(UpgradeOpen());
}

// One content variation and the texts it must produce. Professions are ids separated by
// semicolons; gains are separated by slashes, each an attribute and an amount around a ">". The
// last two fields are the two columns of gain lines, empty when there is nothing to show.
struct InfoCase {
    const char* name;
    const char* profession;
    const char* upgrade;
    const char* nameText;
    const char* gains0;
    const char* gains1;
};

class InfoTextTest : public CompanionPanelTest, public ::testing::WithParamInterface<InfoCase> {};

// LateKinds lists its gains in the reverse of the order expected on screen: the lines follow a
// fixed attribute order and not that of the content. NoGains shows that a gain of 0 gets no line.
INSTANTIATE_TEST_SUITE_P(
    Texts, InfoTextTest,
    ::testing::Values(
        InfoCase{"TwoProfessions", "105000001;105000002", "attack>2.5/dodge>10",
                 "艾琳\n职业:战士&法师\n等级:0", "攻击力+2.5\n", "闪避+10\n"},
        InfoCase{"LastProfessionUnknown", "105000001;105999999", "attack_per>1/hp_per>0.5",
                 "艾琳\n职业:战士&\n等级:0", "攻击力加成+1%\n生命值加成+0.5%\n", ""},
        InfoCase{"NoGains", "105000001", "attack>0", "艾琳\n职业:战士\n等级:0", "", ""},
        InfoCase{"LateKinds", "105000003", "energySpeed>1.5/hit>3/criticalDamage>2",
                 "艾琳\n职业:游侠\n等级:0", "", "暴击伤害+2%\n命中+3\n能量回复+1.5\n"}),
    testsupport::CaseName());

TEST_P(InfoTextTest, ProfessionsAndGainLinesFollowTheContent) {
    const InfoCase& c = GetParam();
    platform::Json content = ShippedDataBase();
    SetField(content, kAilin, "Profession", c.profession);
    SetField(content, kAilin, "Upgrade", c.upgrade);
    UseDataBase(content);
    StartWith({});
    OpenScreen();
    Click("艾琳");
    EXPECT_EQ(Info("NameText"), c.nameText);
    EXPECT_EQ(Info("UpgradeText0"), c.gains0);
    EXPECT_EQ(Info("UpgradeText1"), c.gains1);
}

TEST_F(CompanionPanelTest, AtItsMaxLevelACompanionHasNoUpgradeAndNoCostLines) {
    // Plenty of coin and skill experience, so only the maximum level can be what closes the
    // upgrade.
    StartWith({InSlot(kAilin, 0, 30)}, 100000, 100000);
    OpenScreen();
    Click("艾琳");
    EXPECT_EQ(Info("NameText"), "艾琳\n职业:战士\n等级:30");
    EXPECT_FALSE(UpgradeOpen());
    for (const char* cost : {"UpgradeExp", "UpgradeSkillExp", "UpgradeCoin"}) {
        EXPECT_FALSE(CostShown(cost)) << cost;
    }
    Click("升级");
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"已达最高等级"});
    EXPECT_EQ(PowerManager::instance->coin, 100000);
    Press(std::string(kInfo) + "CloseBtn");
    // Fengge is at level 0, so the button and cost lines hidden for Ailin have to come back when
    // the same panel shows another companion.
    Click("风歌");
    EXPECT_TRUE(UpgradeOpen()) << "the next companion's panel is open again";
    EXPECT_TRUE(CostShown("UpgradeCoin"));
}

TEST_F(CompanionPanelTest, UpgradingNeedsNoProfessionAndUpdatesCardPlaceAndPanel) {
    // Nothing learned: companions have no prerequisites.
    StartWith({InSlot(kAilin, 2)}, 30, 100);
    OpenScreen();
    Click("艾琳");
    ASSERT_TRUE(UpgradeOpen());
    Click("升级");
    EXPECT_EQ(Of(kAilin).companionSave->Level, 1);
    EXPECT_EQ(PowerManager::instance->skillExp, 0);
    EXPECT_EQ(PowerManager::instance->coin, 0);
    EXPECT_EQ(Info("NameText"), "艾琳\n职业:战士\n等级:1");
    EXPECT_EQ(Card("Ailin", "Level"), "1");
    EXPECT_EQ(PlaceLines(2), "等级1 艾琳");
    EXPECT_FALSE(UpgradeOpen()) << "the next level is not affordable";
    EXPECT_EQ(PowerTips(), 1u);

    // The reset waits for an answer. Cancelling must leave level 1 untouched, and only the
    // confirmed second try takes it back.
    Click("重置");
    EXPECT_EQ(OpenConfirmations(), std::vector<std::string>{CompanionPanel::resetQuestion});
    Click("取消");
    EXPECT_EQ(Of(kAilin).companionSave->Level, 1);
    Click("重置");
    Click("确定");
    EXPECT_EQ(Of(kAilin).companionSave->Level, 0);
    EXPECT_EQ(PowerManager::instance->coin, 100) << "the coin comes back";
    EXPECT_EQ(PowerManager::instance->skillExp, 0) << "skill experience does not";
    EXPECT_EQ(Card("Ailin", "Level"), "0");
    EXPECT_EQ(PlaceLines(2), "等级0 艾琳");
    EXPECT_EQ(Info("NameText"), "艾琳\n职业:战士\n等级:0");
    EXPECT_EQ(InParty(1), kAilin) << "a reset keeps the place";
}

TEST_F(CompanionPanelTest, TappingAPartyFigureOpensItsPanelAndAnEmptyPlaceDoesNothing) {
    StartWithParty({InSlot(kFengge, 1)});
    OpenScreen();
    Press(Place(1) + "Figure/Body");
    EXPECT_EQ(Info("NameText"), "风歌\n职业:游侠\n等级:0");
    auto panel = scene().FindWithTag(CompanionPanel::tag)->GetComponent<CompanionPanel>();
    Click("关闭");
    // These two calls count places from 0, so 1 and 2 mean the empty places 2 and 3. Counted from
    // 1, the first call would open Fengge's panel. The panel must stay at its closed position.
    panel->OnEquipedCompanionClick(1);
    panel->OnCompanionRemoveClick(2);
    EXPECT_EQ(panel->companionInfoPanel->anchoredPosition, Settings::ui_init_pos);
    EXPECT_EQ(InParty(0), kFengge);

    // Place 2 is waiting for a companion when the screen is left. Had the choice survived, the
    // next click on Fengge would move him there instead of opening his information.
    Click("2号位");
    Click("主页");
    OpenScreen();
    Click("风歌");
    EXPECT_EQ(InParty(1), 0) << "leaving the screen ends the choice";
    EXPECT_EQ(Info("NameText"), "风歌\n职业:游侠\n等级:0");
}

struct StaffCase {
    const char* profession;
    bool staff;
};

TEST(CompanionStaffTest, OnlyAWholeStaffIdInTheProfessionListMakesAStaffWielder) {
    // The id 1050000021 begins with the staff id 105000002, so a plain text search would wrongly
    // accept it. An empty list has no staff either. No scene is needed, since the answer depends
    // on the type alone.
    const StaffCase cases[] = {
        {"105000002", true},
        {"105000004", true},
        {"105000006;105000002", true},
        {"105000004;105000001", true},
        {"105000001", false},
        {"1050000021", false},
        {"", false},
    };
    for (const StaffCase& entry : cases) {
        CompanionType type;
        type.Profession = entry.profession;
        EXPECT_EQ(CompanionPanel::IsStaff(type), entry.staff) << entry.profession;
    }
}

// One way for a look to fail: the path written into the content and the text stored under it.
struct BrokenLook {
    const char* name;
    const char* path;
    const char* text;  // null: no file at all
};

class BrokenLookTest : public CompanionPanelTest,
                       public ::testing::WithParamInterface<BrokenLook> {};

// The last case writes its file two folders above the looks, beside the content folder. The file
// exists, and the path must be reported all the same.
INSTANTIATE_TEST_SUITE_P(Looks, BrokenLookTest,
                         ::testing::Values(BrokenLook{"Missing", "Nowhere", nullptr},
                                           BrokenLook{"NotJson", "Broken", "{\"parts\": {"},
                                           BrokenLook{"NotALook", "Broken",
                                                      "{\"weaponType\": \"Laser\"}"},
                                           BrokenLook{"OutsideTheAssets", "../../Outside", "{}"}),
                         testsupport::CaseName());

TEST_P(BrokenLookTest, IsReportedOnceAndTheCompanionFightsInThePlainLook) {
    const BrokenLook& look = GetParam();
    platform::Json content = ShippedDataBase();
    SetField(content, kMoyan, "Path", look.path);
    // The look file and the content must both be there before the start, because the looks are
    // read while the party is set up.
    if (look.text) {
        AddLook(look.path, look.text);
    }
    UseDataBase(content);
    StartWithParty({InSlot(kMoyan, 1), InSlot(kAilin, 2)});

    const std::string name = Row(content, kMoyan)["Name"];
    // Counted before any battle, so the error comes from the start of the game. Entering battle
    // twice below must not add another.
    EXPECT_EQ(ErrorsNaming(name), 1u);
    const CharacterRig& plain = Fighter(1);
    EXPECT_NE(plain.head, nullptr) << "a visible fighter, not an empty rig";
    EXPECT_NE(plain.expressions[0].eyes, nullptr);
    // The weapon kind comes from Moyan's profession, so it holds even though the look could not be
    // read.
    EXPECT_EQ(plain.weaponType, WeaponType::Firearm1H) << "still a staff wielder";
    EXPECT_EQ(Fighter(2).hair, Expected("CompanionJSON/Ailin").hair) << "the others unharmed";

    EnterBattle();
    EnterBattle();
    EXPECT_TRUE(BattleManager::startBattle);
    EXPECT_EQ(BattleManager::instance->battleCharacterNum, 3);
    EXPECT_EQ(ErrorsNaming(name), 1u) << "battles do not read the look again";
    // Lets the battle run for two seconds, to show that a fighter in the plain look can take part
    // and not merely be placed.
    runner.RunGameSeconds(2);
    EXPECT_TRUE(BattleManager::startBattle);
}

}  // namespace
