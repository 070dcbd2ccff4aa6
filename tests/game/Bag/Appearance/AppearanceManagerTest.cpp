/*
 * Runs the game scene and checks AppearanceManager from three sides: the choices kept in
 * colors.appearanceID, the changes it announces, and the sprites that end up on the character
 * rigs. An update call stores a choice and shows it on the hero, while AppearanceInit shows the
 * stored choices again and so undoes a try-on. The helpers reach the manager through its static
 * instance, so StartGame has to run before they are used. The last tests clear that running
 * manager and build it again from small collections of their own, to see what absent art and bad
 * rows do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Bag/Appearance/AppearanceManager.h"
#include "Character/CharacterInfo.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Static/ContentError.h"
#include "game/GameSceneFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/CharacterRig.h"

namespace {

using platform::Color32;
using platform::WeaponType;

// The ids from here to kLastStarter are the 32 parts a new player owns, and a test walks that
// range without gaps. kIronHelm is the first id after it, and kGonePart stands for an id the
// content does not have.
constexpr std::int32_t kNoHelmet = 102000001;
constexpr std::int32_t kTravelerTunic = 102000002;
constexpr std::int32_t kWoodenBuckler = 102000003;
constexpr std::int32_t kApprenticeSword = 102000004;
constexpr std::int32_t kWoodcutterAxe = 102000005;
constexpr std::int32_t kOakStaff = 102000006;
constexpr std::int32_t kHunterBow = 102000007;
constexpr std::int32_t kNoCape = 102000009;
constexpr std::int32_t kNoBeard = 102000010;
constexpr std::int32_t kNoMask = 102000011;
constexpr std::int32_t kNoGlasses = 102000012;
constexpr std::int32_t kLeatherArmor = 102000013;
constexpr std::int32_t kShortHair = 102000014;
constexpr std::int32_t kLongHair = 102000015;
constexpr std::int32_t kFlatBrows = 102000021;
constexpr std::int32_t kBrightEyes = 102000026;
constexpr std::int32_t kHumanEars = 102000029;
constexpr std::int32_t kSmileMouth = 102000031;
constexpr std::int32_t kLastStarter = 102000032;
constexpr std::int32_t kIronHelm = 102000033;
constexpr std::int32_t kChainMail = 102000039;
constexpr std::int32_t kIronSword = 102000050;
constexpr std::int32_t kGonePart = 102999999;

// Positions in colors.appearanceID. The armour set fills several neighbouring entries, from Armor
// to Boots, and the second hand has an entry apart from the main hand.
constexpr int kHelmet = static_cast<int>(AppearanceEnum::Helmet);
constexpr int kArmor = static_cast<int>(AppearanceEnum::Armor);
constexpr int kGloves = static_cast<int>(AppearanceEnum::Gloves);
constexpr int kShield = static_cast<int>(AppearanceEnum::Shield);
constexpr int kMelee1H = static_cast<int>(AppearanceEnum::Melee1H);
constexpr int kHair = static_cast<int>(AppearanceEnum::Hair);
constexpr int kSecondHand = static_cast<int>(AppearanceEnum::Melee1H_2);

// One announced change: the code and the id of the part it carries (0 for none).
using Change = std::pair<std::int32_t, std::int32_t>;

class AppearanceManagerTest : public testsupport::GameSceneFixture {
protected:
    // Looks the instance up on each call, so after a restart it gives the manager that is current
    // then.
    AppearanceManager& Looks() { return *AppearanceManager::instance; }
    // Throws std::out_of_range for an id without a part. For an armour set it gives the whole set,
    // not one of its pieces.
    std::shared_ptr<Appearance> Part(std::int32_t id) { return Looks().appearance_Dic.at(id); }
    // The pieces carry the ID of their set, so the dictionary cannot tell them apart; the list is
    // searched by ID and kind together. Gives null if there is no such piece.
    std::shared_ptr<Appearance> Piece(std::int32_t setID, const std::string& kind) {
        for (const auto& part : Looks().appearance_List) {
            if (part->appearanceType->ID == setID && part->appearanceType->Type == kind) {
                return part;
            }
        }
        return nullptr;
    }
    // Both the scene object and its rig must exist, since neither lookup is checked for null.
    platform::CharacterRig& Rig(const char* fighter = "Player") {
        return *scene()
                    .Find(std::string("Characters/") + fighter + "/Body/Character")
                    ->GetComponent<platform::CharacterRig>();
    }
    // Records what the manager announces for the hero while `act` runs.
    template <class Act>
    std::vector<Change> Announced(Act act) {
        std::vector<Change> changes;
        // Kept in a local variable so that the subscription lasts while act runs. The handler
        // writes into changes, which lives in the same scope.
        auto subscription = Looks().OnAppearanceChanged.Subscribe(
            [&](std::int32_t id, std::int32_t type, const AppearanceObject& obj) {
                EXPECT_EQ(id, 0);
                // The announced object may hold something other than a part, such as a colour or
                // nothing. Those are recorded as id 0, so a change with code 1 and no part becomes
                // {1, 0}.
                const auto* part = std::get_if<std::shared_ptr<Appearance>>(&obj);
                changes.emplace_back(type, part ? (*part)->appearanceType->ID : 0);
            });
        act();
        return changes;
    }
    void Choose(std::int32_t id, AppearanceChange change = AppearanceChange::Part) {
        Looks().AppearanceUpdate(static_cast<std::int32_t>(change), Part(id));
    }
    // Copies the entries into a vector, so the rig's armour and a part's sprites can be compared
    // whatever containers they come from. The copy does not follow later changes.
    std::vector<platform::SpritePtr> ArmorOf(platform::CharacterRig& rig) {
        return {rig.armor.begin(), rig.armor.end()};
    }
    std::vector<platform::SpritePtr> SpritesOf(std::int32_t id) {
        const auto& sprites = Part(id)->sprites;
        return {sprites.begin(), sprites.end()};
    }
};

TEST_F(AppearanceManagerTest, ANewPlayerWearsTheDefaultsAndOwnsTheStarterParts) {
    StartGame();
    const ColorCha& colors = Looks().colors;
    EXPECT_EQ(colors.hairColor, (Color32{251, 80, 0, 255}));
    EXPECT_EQ(colors.eyesColor, (Color32{0, 200, 255, 255}));
    EXPECT_EQ(colors.beardColor, (Color32{255, 255, 255, 255}));
    // In the order of AppearanceEnum. The tunic stands six times, in entries 1 to 6, because a
    // whole set fills the entry of each piece; the last entry is the second hand, which starts
    // with the same sword as the main hand.
    const std::vector<std::int32_t> defaults{
        kNoHelmet,      kTravelerTunic,  kTravelerTunic, kTravelerTunic,   kTravelerTunic,
        kTravelerTunic, kTravelerTunic,  kWoodenBuckler, kApprenticeSword, kWoodcutterAxe,
        kOakStaff,      kHunterBow,      kNoCape,        kShortHair,       kNoBeard,
        kFlatBrows,     kBrightEyes,     kHumanEars,     kSmileMouth,      kNoMask,
        kNoGlasses,     kApprenticeSword};
    EXPECT_EQ(colors.appearanceID, defaults);
    EXPECT_TRUE(OpenErrors().empty()) << "every shipped part has its sprite and icons";

    for (std::int32_t id = kNoHelmet; id <= kLastStarter; ++id) {
        EXPECT_TRUE(Looks().AppearanceIsUnlock(id)) << id;
    }
    // An id the content does not know counts as locked and raises no error.
    EXPECT_FALSE(Looks().AppearanceIsUnlock(kIronHelm));
    EXPECT_FALSE(Looks().AppearanceIsUnlock(kGonePart));
    EXPECT_TRUE(Part(kShortHair)->appearanceSave->isEquiped);
    EXPECT_FALSE(Part(kWoodenBuckler)->appearanceSave->isEquiped) << "weapons follow the kind";

    platform::CharacterRig& hero = Rig();
    EXPECT_EQ(hero.helmet, nullptr) << "no helmet";
    EXPECT_EQ(ArmorOf(hero), SpritesOf(kTravelerTunic));
    EXPECT_EQ(hero.hair, Part(kShortHair)->sprite);
    EXPECT_EQ(hero.cape, nullptr);
    EXPECT_EQ(hero.beard, nullptr);
    EXPECT_EQ(hero.primaryMeleeWeapon, Part(kApprenticeSword)->sprite);
    EXPECT_EQ(hero.shield, Part(kWoodenBuckler)->sprite);
    EXPECT_EQ(hero.eyesRenderer().sprite, Part(kBrightEyes)->sprite);
    // The eyes are kept in the expressions as well as in the renderer, and both must agree, or a
    // change of expression would bring back other eyes.
    EXPECT_EQ(hero.expressions[0].eyes, Part(kBrightEyes)->sprite);
    EXPECT_EQ(hero.hairRenderer().color, colors.hairColor.ToColor());
    EXPECT_EQ(hero.expressions[1].eyeColor, colors.eyesColor.ToColor());

    // Of the 22 entries, the five from shield to bow and the second hand are not announced here,
    // as weapons go through WeaponUpdate. The six tunic entries are announced once as a set, which
    // leaves 11 parts with code 0. Codes 1 to 5 follow and carry no part.
    const std::vector<Change> putOn{{0, kNoHelmet},   {0, kTravelerTunic},
                                    {0, kNoCape},     {0, kShortHair},
                                    {0, kNoBeard},    {0, kFlatBrows},
                                    {0, kBrightEyes}, {0, kHumanEars},
                                    {0, kSmileMouth}, {0, kNoMask},
                                    {0, kNoGlasses},  {1, 0},
                                    {2, 0},           {3, 0},
                                    {4, 0},           {5, 0}};
    EXPECT_EQ(Announced([&] { Looks().AppearanceInit(); }), putOn);
}

TEST_F(AppearanceManagerTest, AWholeSetReplacesThePiecesAndAPieceGivesWayAtTheNextInit) {
    StartGame();
    Looks().UnlockAppearance(kChainMail, false);
    Choose(kChainMail);
    // A reference to the stored list, so the checks further down see each later change without
    // fetching it again.
    const auto& chosen = Looks().colors.appearanceID;
    for (int k = kArmor; k <= static_cast<int>(AppearanceEnum::Boots); ++k) {
        EXPECT_EQ(chosen[k], kChainMail) << "entry " << k;
    }
    EXPECT_EQ(ArmorOf(Rig()), SpritesOf(kChainMail));

    // A piece cannot be reached by id, so it is passed as an object, with code 0 for a part.
    Looks().AppearanceUpdate(0, Piece(kLeatherArmor, "Gloves"));
    EXPECT_EQ(chosen[kGloves], kLeatherArmor);
    EXPECT_EQ(chosen[kArmor], kChainMail);
    EXPECT_EQ(chosen[kGloves + 1], kChainMail) << "the belt stays";
    const auto leather = SpritesOf(kLeatherArmor);
    const auto chain = SpritesOf(kChainMail);
    for (std::size_t entry = 0; entry < 12; ++entry) {
        // The gloves own six of the twelve armour sprites: entries 2 to 6 and entry 10. The other
        // six must still come from the chain mail.
        const bool glove = entry == 10 || (entry >= 2 && entry <= 6);
        EXPECT_EQ(Rig().armor[entry], glove ? leather[entry] : chain[entry]) << "entry " << entry;
    }

    // Init shows the set of the Armor entry over the whole body and does not go through the
    // entries of the pieces. The stored gloves stay as they were, so what is shown and what is
    // chosen differ from here on.
    Looks().AppearanceInit();
    EXPECT_EQ(ArmorOf(Rig()), SpritesOf(kChainMail)) << "the whole set of entry 1 again";
    EXPECT_EQ(chosen[kGloves], kLeatherArmor) << "the piece stays chosen";
}

TEST_F(AppearanceManagerTest, ASetAndItsFivePiecesAreBuiltAndOwnedTogether) {
    StartGame();
    std::vector<std::shared_ptr<Appearance>> unlocked;
    auto subscription = Looks().OnAppearanceUnlock.Subscribe(
        [&](const std::shared_ptr<Appearance>& part) { unlocked.push_back(part); });
    // Kind and expected name of the five pieces. The names share one stem, with the piece given in
    // brackets.
    const std::vector<std::pair<const char*, const char*>> pieces{{"Vest", "锁子甲(衣)"},
                                                                  {"Pauldrons", "锁子甲(肩甲)"},
                                                                  {"Gloves", "锁子甲(手套)"},
                                                                  {"Belt", "锁子甲(腰带)"},
                                                                  {"Boots", "锁子甲(鞋)"}};

    // The second argument asks for a notice to the player. Two calls in a row must leave one event
    // and one visible gain.
    Looks().UnlockAppearance(kChainMail, true);
    Looks().UnlockAppearance(kChainMail, true);

    ASSERT_EQ(unlocked.size(), 1u) << "announced once, the second unlock does nothing";
    EXPECT_EQ(unlocked[0], Part(kChainMail));
    EXPECT_EQ(VisibleGains(), std::vector<std::string>{"X1"});
    // Unlocking the set must reach its pieces too. They share the set's sprites, but their icons
    // differ from the set's icon.
    for (const auto& [kind, name] : pieces) {
        const auto piece = Piece(kChainMail, kind);
        ASSERT_NE(piece, nullptr) << kind;
        EXPECT_EQ(piece->appearanceType->Name, name);
        EXPECT_TRUE(piece->appearanceSave->isUnlock) << kind;
        EXPECT_NE(piece->icon, nullptr) << kind;
        EXPECT_NE(piece->icon, Part(kChainMail)->icon) << kind << " has its own icon";
        EXPECT_EQ(piece->sprites, Part(kChainMail)->sprites);
    }
    EXPECT_EQ(Looks().appearance_Dic.at(kChainMail)->appearanceType->Type, "Armor")
        << "the id leads to the set";
}

TEST_F(AppearanceManagerTest, TheWeaponKindPutsOnItsStoredWeaponsInOrder) {
    StartGame();
    auto& chosen = Looks().colors.appearanceID;
    // Written straight into the stored list, so nothing is announced. By default both hands hold
    // the same sword, and the paired case could not tell them apart without this.
    chosen[kSecondHand] = kIronSword;
    struct Case {
        WeaponType kind;
        std::vector<Change> changes;
    };
    // The order inside a row matters: the shield comes before the sword, and the second hand,
    // announced with code 6, before the main hand. Firearm1H is the kind that takes the staff.
    const std::vector<Case> cases{
        {WeaponType::Melee1H, {{0, kWoodenBuckler}, {0, kApprenticeSword}}},
        {WeaponType::Melee2H, {{0, kWoodcutterAxe}}},
        {WeaponType::MeleePaired, {{6, kIronSword}, {0, kApprenticeSword}}},
        {WeaponType::Bow, {{0, kHunterBow}}},
        {WeaponType::Firearm1H, {{0, kOakStaff}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Announced([&] { Looks().WeaponUpdate(c.kind); }), c.changes)
            << static_cast<int>(c.kind);
    }
    // The cases ran one after another on the same hero, so the rig shows what they left together:
    // the second sword from MeleePaired, the bow from Bow, and no shield after the staff that came
    // last.
    EXPECT_EQ(Rig().secondaryMeleeWeapon, Part(kIronSword)->sprite);
    EXPECT_EQ(Rig().bow, std::vector<platform::SpritePtr>(SpritesOf(kHunterBow)));
    EXPECT_EQ(Rig().shield, nullptr) << "a staff puts the shield away";

    // Two ways to have nothing to put on: 0 marks an entry without a choice, and kGonePart is an
    // id without a part. Both are passed over without an error.
    chosen[kShield] = 0;
    chosen[kMelee1H] = kGonePart;
    EXPECT_TRUE(Announced([&] { Looks().WeaponUpdate(WeaponType::Melee1H); }).empty())
        << "an empty entry and an unknown id raise nothing";

    // The same sword could go into either hand; the change code decides which entry is written.
    Choose(kIronSword, AppearanceChange::SecondHandWeapon);
    EXPECT_EQ(chosen[kSecondHand], kIronSword);
    EXPECT_EQ(chosen[kMelee1H], kGonePart) << "the main hand keeps its choice";
}

TEST_F(AppearanceManagerTest, TryingOnALockedPartStoresNothingUntilTheLookIsPutBack) {
    StartGame();
    ASSERT_FALSE(Looks().AppearanceIsUnlock(kIronHelm));
    // Shows the part on the rig but leaves the stored choice alone. The static flag records that
    // the hero now looks different from what is stored, until AppearanceInit shows the stored
    // choices and clears it.
    Looks().LockedAppearanceUpdate(0, Part(kIronHelm));
    EXPECT_EQ(Rig().helmet, Part(kIronHelm)->sprite) << "the hero shows it";
    EXPECT_EQ(Looks().colors.appearanceID[kHelmet], kNoHelmet);
    EXPECT_TRUE(AppearanceManager::needToInitAppearance);

    Looks().AppearanceInit();
    EXPECT_EQ(Rig().helmet, nullptr);
    EXPECT_FALSE(AppearanceManager::needToInitAppearance);
}

TEST_F(AppearanceManagerTest, ADetachedCopyKeepsTheStateItWasMadeWith) {
    StartGame();
    // The copy has a save record of its own, with ID 0, so the unlock below does not reach it.
    // Type and icon are the same objects as in the original, and the sprite is left null. A copy
    // made after the unlock shows the new state.
    const auto copy = Looks().GetNewAppearance(kIronHelm);
    ASSERT_NE(copy, nullptr);
    Looks().UnlockAppearance(kIronHelm, false);
    EXPECT_FALSE(copy->appearanceSave->isUnlock);
    EXPECT_EQ(copy->appearanceSave->ID, 0);
    EXPECT_EQ(copy->appearanceType, Part(kIronHelm)->appearanceType);
    EXPECT_EQ(copy->icon, Part(kIronHelm)->icon);
    EXPECT_EQ(copy->sprite, nullptr);
    EXPECT_TRUE(Looks().GetNewAppearance(kIronHelm)->appearanceSave->isUnlock);
    EXPECT_EQ(Looks().GetNewAppearance(kGonePart), nullptr);
    EXPECT_TRUE(VisibleGains().empty()) << "unlocked without a notice";
}

TEST_F(AppearanceManagerTest, ACompanionRigIgnoresTheHeroesChangesButWearsTheHeroesColours) {
    StartGame();
    platform::CharacterRig& companion = Rig("Companion1");
    // Remembered before the change, because the point is that the companion's hair stays as it
    // was, whatever it was.
    const auto hairBefore = companion.hair;
    Choose(kLongHair);
    Looks().AppearanceUpdate(3, Color32{1, 2, 3, 255});
    EXPECT_EQ(Rig().hair, Part(kLongHair)->sprite);
    EXPECT_EQ(Rig().hairRenderer().color, (Color32{1, 2, 3, 255}).ToColor());
    EXPECT_EQ(companion.hair, hairBefore);

    // Written without an update call, so the companion learns of it through InitCharacter, which
    // reads the manager's colours again. The character's own id is 1, while the announced changes
    // carry 0 for the hero.
    Looks().colors.beardColor = {9, 8, 7, 255};
    auto* info = scene().Find("Characters/Companion1")->GetComponent<CharacterInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetID(), 1);
    info->InitCharacter();
    EXPECT_EQ(companion.hairRenderer().color, Looks().colors.hairColor.ToColor());
    EXPECT_EQ(companion.beardRenderer().color, (Color32{9, 8, 7, 255}).ToColor());
    EXPECT_EQ(info->GetHairColor(), Looks().colors.hairColor);
}

TEST_F(AppearanceManagerTest, ARestartShowsTheSameChoicesSwitchesAndColours) {
    StartGame();
    Choose(kLongHair);
    // Codes 1 and 2 work the two switches, full hair and hidden helmet, and need no part, hence
    // the empty object.
    Looks().AppearanceUpdate(1, {});
    Looks().AppearanceUpdate(2, {});
    Looks().UnlockAppearance(kIronHelm, false);
    Choose(kIronHelm);
    // The appearance screen stores a colour when the player confirms it.
    Looks().colors.hairColor = {10, 20, 30, 255};

    RestartGame();

    // Fetched after the restart, because a reference taken before it would belong to the earlier
    // manager.
    const ColorCha& colors = Looks().colors;
    EXPECT_EQ(colors.appearanceID[kHair], kLongHair);
    EXPECT_EQ(colors.appearanceID[kHelmet], kIronHelm);
    EXPECT_TRUE(colors.isFullHair);
    EXPECT_TRUE(colors.isHideHelmet);
    EXPECT_TRUE(Looks().AppearanceIsUnlock(kIronHelm));
    EXPECT_EQ(Rig().hair, Part(kLongHair)->sprite);
    // The helmet stays on the rig even though it is hidden: the switch only turns showHelmet off,
    // so turning it back needs no new choice.
    EXPECT_EQ(Rig().helmet, Part(kIronHelm)->sprite);
    EXPECT_FALSE(Rig().showHelmet);
    EXPECT_TRUE(Rig().fullHair);
    EXPECT_EQ(Rig().hairRenderer().color, (Color32{10, 20, 30, 255}).ToColor());
    // Checks the stored file as well as the running game; the hero's colours are kept under key 0.
    EXPECT_EQ(StoredRecord().colorCha.at(0).hairColor, (Color32{10, 20, 30, 255}));
}

TEST_F(AppearanceManagerTest, ASavedPartTheContentLacksIsCarriedThroughTheNextSave) {
    // The record must be stored before StartGame, which loads it. The fields are the id, whether
    // it is unlocked and whether it is worn.
    J_Data record;
    record.appearanceSave_List = {
        std::make_shared<AppearanceSave>(AppearanceSave{kGonePart, true, true}),
        std::make_shared<AppearanceSave>(AppearanceSave{kChainMail, true, false})};
    JsonUse::StoreRecord(record);
    StartGame();
    EXPECT_TRUE(Looks().AppearanceIsUnlock(kChainMail));
    // The save holds one record for the set, yet the boots must be unlocked through it.
    EXPECT_TRUE(Piece(kChainMail, "Boots")->appearanceSave->isUnlock);

    GameManager::instance->PlayerSave();

    const auto saves = StoredRecord().appearanceSave_List;
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(saves.back()->ID, kGonePart) << "after the parts the content has";
    EXPECT_TRUE(saves.back()->isUnlock);
    EXPECT_TRUE(saves.back()->isEquiped);
    EXPECT_EQ(std::count_if(saves.begin(), saves.end(),
                            [](const auto& save) { return save->ID == kChainMail; }),
              1)
        << "a set and its pieces share one record";
    // One record for each id in the dictionary, where a set counts once without its pieces, plus
    // the one for the part the content lacks. If that record were dropped, the player would lose
    // the part should the content bring it back.
    EXPECT_EQ(saves.size(), Looks().appearance_Dic.size() + 1);
}

// Content whose art is incomplete, built on the running manager with collections of its own.
class AppearanceContentTest : public AppearanceManagerTest {
protected:
    // A sprite of 8 by 8 with an empty painter; the tests compare pointers and names and do not
    // need a picture.
    static platform::SpritePtr Sprite(const std::string& name) {
        return std::make_shared<platform::Sprite>(name, platform::Vector2{8, 8},
                                                  platform::Sprite::Painter{});
    }
    // Uses path for two of the fields, so the name in an error message and the name of the art are
    // the same word.
    static std::shared_ptr<const AppearanceType> Row(std::int32_t id, const std::string& type,
                                                     const std::string& path) {
        return std::make_shared<AppearanceType>(AppearanceType{id, path, type, path, "", ""});
    }
    // The marker brings its own dots: Hood with .Helmet. gives the id Character.Helmet.Hood. A
    // piece of a set is found by its own marker, such as .Vest. or .Boots.
    void Icon(const std::string& name, const std::string& marker) {
        icons->Add({name, "Character" + marker + name, "Character/Icons/x/" + name, Sprite(name)});
    }
    // Empties the lists before Init fills them, or parts of the shipped content would mix with the
    // new ones. The content is copied, so a change to it counts from the next Rebuild, while the
    // sprite and icon collections are shared with the manager. If Init throws, the frame is not
    // run.
    void Rebuild() {
        AppearanceManager& looks = Looks();
        looks.appearance_List.clear();
        looks.appearance_Dic.clear();
        looks.unknownAppearanceSave_List.clear();
        looks.spriteCollection = sprites;
        looks.iconCollection = icons;
        looks.dataBaseID = std::make_shared<DataBaseID>(content);
        looks.Init();
        runner.RunFrames(1);
    }

    std::shared_ptr<platform::SpriteCollection> sprites =
        std::make_shared<platform::SpriteCollection>();
    std::shared_ptr<platform::IconCollection> icons = std::make_shared<platform::IconCollection>();
    DataBaseID content;
};

TEST_F(AppearanceContentTest, MissingArtIsNamedOncePerMissingPictureAndLosesOnlyWhatItMust) {
    StartGame();
    sprites->Add(platform::SpriteKind::Helmet, {"Hood", Sprite("Hood"), {}});
    // An armour set has no single sprite but a list of twelve, here the same one twelve times.
    sprites->Add(platform::SpriteKind::Armor,
                 {"Plate", nullptr, std::vector<platform::SpritePtr>(12, Sprite("Plate"))});
    // Plate gets icons for the set, the vest and the boots, which leaves pauldrons, gloves and
    // belt to be reported.
    Icon("Hood", ".Helmet.");
    Icon("Plate", ".Armor.");
    Icon("Plate", ".Vest.");
    Icon("Plate", ".Boots.");
    icons->Add({"None", "Character.None.", "Character/Icons/None", Sprite("None")});
    // Ghost has no sprite, Bare has a sprite but no icon, and None is the empty choice, which
    // needs no sprite and takes the shared None icon.
    content.AppearanceDB = {Row(102100001, "Helmet", "Hood"), Row(102100002, "Helmet", "Ghost"),
                            Row(102100003, "Armor", "Plate"), Row(102100004, "Cape", "None"),
                            Row(102100005, "Mask", "Bare")};
    sprites->Add(platform::SpriteKind::Mask, {"Bare", Sprite("Bare"), {}});

    Rebuild();

    // The errors follow the order of the rows, and within Plate the order of the pieces. Ghost is
    // named for its sprite alone, as a part that is dropped needs no icon.
    EXPECT_EQ(OpenErrors(), (std::vector<std::string>{
                                "AppearanceManager未找到Ghost的Sprite",
                                "AppearanceManager未找到Plate的PauldronsIcon",
                                "AppearanceManager未找到Plate的GlovesIcon",
                                "AppearanceManager未找到Plate的BeltIcon",
                                "AppearanceManager未找到Bare的Icon",
                            }));
    EXPECT_FALSE(Looks().appearance_Dic.contains(102100002)) << "no sprite, no part";
    EXPECT_EQ(Part(102100005)->icon, nullptr) << "kept without its icon";
    EXPECT_EQ(Piece(102100003, "Gloves")->icon, nullptr) << "kept without its icon";
    EXPECT_NE(Piece(102100003, "Boots")->icon, nullptr);
    EXPECT_EQ(Part(102100004)->sprite, nullptr);
    EXPECT_NE(Part(102100004)->icon, nullptr) << "the empty choice has the None icon";
    // 1 for the hood, 6 for the set with its five pieces, 1 for the cape and 1 for the mask make
    // 9; Ghost adds nothing.
    EXPECT_EQ(Looks().appearance_List.size(), 9u) << "hood, the set and its pieces, cape, mask";
}

TEST_F(AppearanceContentTest, ATwiceUsedIdOrAnUnknownKindStopsTheBuild) {
    StartGame();
    sprites->Add(platform::SpriteKind::Helmet, {"Hood", Sprite("Hood"), {}});
    // The sprite exists in both cases, so absent art cannot be the cause. The first case repeats
    // an id; in the second the kind differs only in its small first letter, which is enough to
    // make it unknown.
    const std::vector<std::vector<std::shared_ptr<const AppearanceType>>> broken{
        {Row(102100001, "Helmet", "Hood"), Row(102100001, "Helmet", "Hood")},
        {Row(102100001, "helmet", "Hood")},
    };
    for (const auto& rows : broken) {
        content.AppearanceDB = rows;
        // Unlike absent art, which is logged and passed over, these rows end the build. Rebuild
        // clears the lists first, so the second case does not meet leftovers of the first.
        EXPECT_THROW(Rebuild(), ContentError);
    }
}

}  // namespace
