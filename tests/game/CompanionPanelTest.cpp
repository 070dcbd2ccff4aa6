/*
 * Starts a game from a stored companion record and checks what the slots' fighters wear, which
 * weapon kind they fight with and which errors get reported. A test first edits a copy of the
 * shipped tables and passes it to UseDataBase; StartWithParty then stores the saves and starts the
 * game, so content must be ready before that call. Fighters are compared with rigs that Expected
 * reads from the same look text. The parameterised tests give one companion a look that cannot be
 * used and expect one error, a plain look and an undisturbed party.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Adventure/AdventureManager.h"
#include "Battle/BattleManager.h"
#include "Battle/BattlePanel.h"
#include "Character/CharacterBattle.h"
#include "Character/CharacterInfo.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionPanel.h"
#include "DataBase/CompanionType.h"
#include "Json/JsonUse.h"
#include "game/GameSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/LookText.h"

namespace {

using platform::CharacterRig;
using platform::WeaponType;

constexpr std::int32_t kAilin = 107000001;   // sword and shield
constexpr std::int32_t kMoyan = 107000002;   // staff profession
constexpr std::int32_t kFengge = 107000003;  // bow

// The index is the CharacterInfo id under which the tests later find the fighter: a companion
// saved with index 3 is looked up as Fighter(3).
std::shared_ptr<CompanionSave> InSlot(std::int32_t id, std::int32_t index) {
    auto save = std::make_shared<CompanionSave>();
    save->ID = id;
    save->index = index;
    return save;
}

// Hands back a copy, so changing the result leaves the content as it was. An unknown id throws
// instead of yielding an empty row.
platform::Json Row(platform::Json& content, std::int32_t id) {
    for (auto& row : content["CompanionDB"]) {
        if (row["ID"] == id) {
            return row;
        }
    }
    throw std::out_of_range("no companion " + std::to_string(id));
}

// Edits the content in place, so it has to run before UseDataBase receives it. An id without a row
// changes nothing and raises no error.
void SetField(platform::Json& content, std::int32_t id, const char* field, const char* value) {
    for (auto& row : content["CompanionDB"]) {
        if (row["ID"] == id) {
            row[field] = value;
        }
    }
}

class CompanionPanelTest : public testsupport::GameSceneFixture {
protected:
    void StartWithParty(std::vector<std::shared_ptr<CompanionSave>> saves) {
        J_Data record;
        record.companionSave_List = std::move(saves);
        // The record is stored before StartGame so that the saves are already there when the game
        // comes up.
        JsonUse::StoreRecord(record);
        StartGame();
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
    // A rig of its own with the look read straight from its text.
    CharacterRig& Expected(const std::string& path) {
        // Needs a started game, because the look is resolved against the running
        // AppearanceManager's sprite collection. Sharing that collection is what lets the tests
        // compare sprites directly. Each call adds another object to the scene.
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
            // Shipped looks are copied too, so that the other companions still find theirs. Files
            // already present are kept, which lets the helper run again on the same folder.
            std::filesystem::copy_file(entry.path(), looks / entry.path().filename(),
                                       std::filesystem::copy_options::skip_existing);
        }
        // Written after the copying, so a look of our own replaces a shipped one of the same name.
        std::ofstream(looks / (name + ".json")) << text;
    }
    void EnterBattle() {
        auto& adventures = *AdventureManager::instance;
        BattleManager::instance->battlePanel->PanelInit(adventures.adventure_List.front());
    }
    // Counts messages, not mentions: an error that repeats the name still adds one.
    std::size_t ErrorsNaming(const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& error : OpenErrors()) {
            count += error.find(name) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CompanionPanelTest, EachPartyFighterWearsItsCompanionsLookAndStaffWieldersTheStaff) {
    // Ailin's look carries a sword; a staff profession makes her fight with the staff kind.
    platform::Json content = ShippedDataBase();
    SetField(content, kAilin, "Profession", "105000008;105000004");
    UseDataBase(content);
    // The slots are out of order and slot 2 stays empty, so a fighter dressed by list position
    // instead of by index would be noticed.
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
    // The weapon sprite still comes from Ailin's look while the kind comes from her profession:
    // the staff is fought with as Firearm1H.
    EXPECT_EQ(staff.primaryMeleeWeapon, Expected("CompanionJSON/Ailin").primaryMeleeWeapon);
    EXPECT_EQ(staff.weaponType, WeaponType::Firearm1H);

    EXPECT_EQ(Fighter(2).hair, nullptr) << "an empty slot's fighter is left alone";
    EnterBattle();
    ASSERT_TRUE(BattleManager::startBattle);
    // Entering battle is what the inactive state is checked after; slot 2 has no companion, so its
    // rig must not appear.
    EXPECT_FALSE(BattleManager::instance->RigOf(2)->gameObject().activeSelf());
    EXPECT_TRUE(OpenErrors().empty());
}

struct StaffCase {
    const char* profession;
    bool staff;
};

// Ids must match as whole entries between semicolons. 1050000021 begins with the staff id
// 105000002, so a plain substring search would wrongly accept it.
TEST(CompanionStaffTest, OnlyAWholeStaffIdInTheProfessionListMakesAStaffWielder) {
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

struct BrokenLook {
    // Becomes the suffix of the generated test name, so it may hold only characters that gtest
    // accepts there.
    const char* name;
    const char* path;
    const char* text;  // null: no file at all
};

class BrokenLookTest : public CompanionPanelTest,
                       public ::testing::WithParamInterface<BrokenLook> {};

// The last case writes a file that really exists: two steps up from content/CompanionJSON lead to
// the folder that holds content. It is therefore the path leaving the looks folder that is
// refused, not an absent file.
INSTANTIATE_TEST_SUITE_P(Looks, BrokenLookTest,
                         ::testing::Values(BrokenLook{"Missing", "Nowhere", nullptr},
                                           BrokenLook{"NotJson", "Broken", "{\"parts\": {"},
                                           BrokenLook{"NotALook", "Broken",
                                                      "{\"weaponType\": \"Laser\"}"},
                                           BrokenLook{"OutsideTheAssets", "../../Outside", "{}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BrokenLookTest, IsReportedOnceAndTheCompanionFightsInThePlainLook) {
    const BrokenLook& look = GetParam();
    platform::Json content = ShippedDataBase();
    SetField(content, kMoyan, "Path", look.path);
    // The Missing case has null text and must get no file, or it would test something else.
    if (look.text) {
        AddLook(look.path, look.text);
    }
    UseDataBase(content);
    StartWithParty({InSlot(kMoyan, 1), InSlot(kAilin, 2)});

    const std::string name = Row(content, kMoyan)["Name"];
    EXPECT_EQ(ErrorsNaming(name), 1u);
    const CharacterRig& plain = Fighter(1);
    EXPECT_NE(plain.head, nullptr) << "a visible fighter, not an empty rig";
    EXPECT_NE(plain.expressions[0].eyes, nullptr);
    // The kind follows from the profession in the table, so it survives the loss of the look.
    EXPECT_EQ(plain.weaponType, WeaponType::Firearm1H) << "still a staff wielder";
    EXPECT_EQ(Fighter(2).hair, Expected("CompanionJSON/Ailin").hair) << "the others unharmed";

    EnterBattle();
    // A second entry shows whether starting a battle reads the look again, which would raise the
    // error count above one.
    EnterBattle();
    EXPECT_TRUE(BattleManager::startBattle);
    // Two companions are in slots, so the third fighter counted is not one of them.
    EXPECT_EQ(BattleManager::instance->battleCharacterNum, 3);
    EXPECT_EQ(ErrorsNaming(name), 1u) << "battles do not read the look again";
    // Lets the battle run for a while with the plainly dressed fighter in it; it must still be
    // going afterwards.
    runner.RunGameSeconds(2);
    EXPECT_TRUE(BattleManager::startBattle);
}

}  // namespace
