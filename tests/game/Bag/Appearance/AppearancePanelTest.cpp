/*
 * Runs the wardrobe in a headless game scene: buttons, toggles, slots and sliders are worked by
 * canvas path as a player would, and the results are read back from three places. These are the
 * panel's own state, the sprites and colours on the hero's rig, and the chosen parts and colours
 * held by AppearanceManager. The tests turn on the difference between wearing and trying on:
 * pressing an owned part stores it, while a locked part or a pending colour only shows on the rig
 * until PanelDeInit puts the stored look back. The game must be started before a helper is used,
 * and the wardrobe must be open before its toggles and slots are pressed. Restarts check what
 * reaches the save.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/Appearance/AppearancePanel.h"
#include "Bag/Appearance/AppearanceSlot.h"
#include "Bag/BagManager.h"
#include "Character/CharacterEquipmet.h"
#include "DataBase/Item.h"
#include "DataBase/ItemSave.h"
#include "Static/SceneTags.h"
#include "game/GameSceneFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"

namespace {

using platform::Color32;
using platform::PressButton;
using platform::ReadText;
using platform::WeaponType;

// These paths end in a slash so that a child's name can be appended directly. They nest: the paint
// window lies inside the wardrobe panel, which lies inside the bag panel.
constexpr const char* kBag = "UI_Canvas/Screens/BagPanel/";
constexpr const char* kPanel = "UI_Canvas/Screens/BagPanel/AppearancePanel/";
constexpr const char* kPaint = "UI_Canvas/Screens/BagPanel/AppearancePanel/PaintPanel/Window/";

// Equipment pieces.
constexpr std::int32_t kWoodenBucklerItem = 101100401;
// A weapon has two unrelated numbers. This one is the piece, looked up in BagManager's item_Dic
// and worn through Wear; 102000004 below is its look, found in appearance_Dic and stored in
// colors.appearanceID. Swapping them makes the lookup miss.
constexpr std::int32_t kApprenticeSwordItem = 101100501;
constexpr std::int32_t kIronSwordItem = 101100502;
constexpr std::int32_t kWoodcutterAxeItem = 101100601;
constexpr std::int32_t kOakStaffItem = 101100701;
constexpr std::int32_t kHunterBowItem = 101100801;

// Appearance parts.
constexpr std::int32_t kApprenticeSword = 102000004;
constexpr std::int32_t kShortHair = 102000014;
constexpr std::int32_t kChainMail = 102000039;
constexpr std::int32_t kIronShield = 102000045;
constexpr std::int32_t kIronSword = 102000050;

// Gives a kind's place in colors.appearanceID, which holds one chosen part id per kind. The
// panel's toggles_Arr is ordered by the same enum values.
std::size_t Index(AppearanceEnum kind) {
    return static_cast<std::size_t>(kind);
}

// The helpers keep nothing between calls. Each finds its object again through the scene or a
// manager's instance, so a test can restart the game halfway and go on using them.
class AppearancePanelTest : public testsupport::GameSceneFixture {
protected:
    // The wardrobe is a tab inside the bag, so the bag has to be opened first for the second press
    // to have something to hit.
    void OpenWardrobe() {
        Press("UI_Canvas/ButtonPanel/MiddleButtons/BagBtn");
        Press(std::string(kBag) + "Items/Tabs/AppearanceBtn");
    }
    // The toggle objects carry their caption in their name, so the caption read from a toggle's
    // Text can be passed straight back in here.
    void PressToggle(const std::string& caption) {
        Press(std::string(kPanel) + "Toggles/Toggle_" + caption);
    }
    // A slot object is named after its part, so the name passed in is the one a player reads on
    // the nameplate. The slot must belong to the kind now on show.
    void PressSlot(const std::string& name) {
        // Headless frames draw nothing; laying the canvas out puts the slots just shown where
        // a drawn frame would.
        platform::UiInput::PlaceGraphics(&scene());
        Press(std::string(kPanel) + "Slots/" + name);
    }

    AppearancePanel& Panel() const {
        return *scene().FindWithTag(SceneTags::appearancePanel)->GetComponent<AppearancePanel>();
    }
    AppearanceManager& Looks() const { return *AppearanceManager::instance; }
    std::shared_ptr<Appearance> Part(std::int32_t id) const {
        return Looks().appearance_Dic.at(id);
    }
    platform::CharacterRig& Rig() const {
        return *scene()
                    .Find("Characters/Player/Body/Character")
                    ->GetComponent<platform::CharacterRig>();
    }
    // The whole hero the wardrobe shows beside its grid.
    platform::CharacterRig& Figure() const {
        return *scene()
                    .Find(std::string(kPanel) + "Hero/View/Character")
                    ->GetComponent<platform::CharacterRig>();
    }
    CharacterEquipmet& Equipment() const {
        return *scene().Find("Characters/Player")->GetComponent<CharacterEquipmet>();
    }
    // Builds a single unit from the item's content row and hands it straight to Equip, so a test
    // can arm the hero without first adding the piece to the bag. Two one-handed swords worn in
    // turn leave the hero with paired weapons.
    void Wear(std::int32_t itemID) {
        const auto& bag = *BagManager::instance;
        Equipment().Equip(
            std::make_shared<Item>(bag.itemContext, bag.item_Dic.at(itemID),
                                   std::make_shared<ItemSave>(itemID, 1, 1, false, true)),
            false);
    }
    // Openness is judged by position, not by an active flag: the panel counts as open when it is
    // anchored exactly at (0, 0). The paint panel is judged the same way.
    bool WardrobeOpen() const { return Panel().pos->anchoredPosition == platform::Vector2{0, 0}; }
    bool PaintPanelOpen() const {
        return Panel().paintPanel->rectTransform()->anchoredPosition == platform::Vector2{0, 0};
    }
    // The names of the slots on show, in grid order.
    std::vector<std::string> ShownSlots() const {
        // Every part of every kind has a slot object under this parent, and changing the kind only
        // switches which are active. Without the activeSelf check the list would hold the whole
        // catalogue.
        std::vector<std::string> shown;
        for (const auto* slot : scene().Find(std::string(kPanel) + "Slots")->children()) {
            if (slot->activeSelf()) {
                shown.push_back(slot->name);
            }
        }
        return shown;
    }
    // The slots on show that mark their part as the one worn.
    std::vector<std::string> WornSlots() const {
        std::vector<std::string> worn;
        for (const auto* slot : scene().Find(std::string(kPanel) + "Slots")->children()) {
            if (slot->activeSelf() && slot->Find("Equiped")->activeSelf()) {
                // The mark's caption is checked along the way, because reward slots use the same
                // Equiped object with a different text.
                EXPECT_EQ(ReadText(std::string(kPanel) + "Slots/" + slot->name + "/Equiped/Text"),
                          AppearanceSlot::wornText);
                worn.push_back(slot->name);
            }
        }
        return worn;
    }
    // Reads the lock's own flag, so it also answers for a slot whose kind is not on show. The test
    // that unlocks a set relies on this while the helmets are displayed.
    bool LockShown(const std::string& name) const {
        return scene().Find(std::string(kPanel) + "Slots/" + name + "/Locked")->activeSelf();
    }
    // The kinds whose toggle a player can press now.
    std::set<AppearanceEnum> UsableToggles() const {
        std::set<AppearanceEnum> usable;
        for (std::size_t k = 0; k < AppearancePanel::toggleCount; ++k) {
            // WhyNotClickable gives a reason when a control cannot be pressed and nothing when it
            // can, hence the negation.
            if (!platform::WhyNotClickable(*Panel().toggles_Arr[k])) {
                usable.insert(static_cast<AppearanceEnum>(k));
            }
        }
        return usable;
    }
    bool PaintUsable() const { return !platform::WhyNotClickable(*Panel().paintButton); }
    // The channel letter occurs twice in the path: "G" leads to RowG/G_Slider. The same object has
    // a Value child, from which SliderLabel reads the number shown.
    platform::Slider& Slider(const char* channel) const {
        return *scene()
                    .Find(std::string(kPaint) + "Row" + channel + "/" + channel + "_Slider")
                    ->GetComponent<platform::Slider>();
    }
    std::string SliderLabel(const char* channel) const {
        return ReadText(std::string(kPaint) + "Row" + channel + "/" + channel + "_Slider/Value");
    }
};

TEST_F(AppearancePanelTest, TheWardrobeOpensFromTheBagOnTheHelmets) {
    StartGame();
    EXPECT_TRUE(OpenErrors().empty());
    EXPECT_FALSE(WardrobeOpen());
    OpenWardrobe();
    ASSERT_TRUE(WardrobeOpen());
    EXPECT_FALSE(PaintPanelOpen());
    // The bare head is a part like the others and takes the first place. The leather hood follows
    // as an owned part and the iron helmet after it is locked, as the lock checks below confirm.
    EXPECT_EQ(ShownSlots(),
              (std::vector<std::string>{"无头盔", "皮质兜帽", "铁盔", "骑士头盔", "巫师尖帽",
                                        "骷髅面盔", "熔岩战盔", "星辉王冠"}))
        << "owned first, then by id";
    EXPECT_EQ(ReadText(std::string(kPanel) + "Slots/铁盔/Nameplate/Name"), "铁盔");
    EXPECT_FALSE(LockShown("皮质兜帽"));
    EXPECT_TRUE(LockShown("铁盔"));
    EXPECT_TRUE(Panel().toggles_Arr[0]->isOn());
    // The paint button depends on the kind on show, and helmets cannot be painted.
    EXPECT_FALSE(PaintUsable());
    // Every part has one slot, the pieces of a set included.
    EXPECT_EQ(scene().Find(std::string(kPanel) + "Slots")->children().size(),
              Looks().appearance_List.size());

    Press(std::string(kPanel) + "CloseBtn");
    EXPECT_FALSE(WardrobeOpen());
}

// A part tried on is not worn until chosen: the mark stays on the stored look's part.
TEST_F(AppearancePanelTest, TheWardrobeMarksThePartWornOfEachKind) {
    StartGame();
    OpenWardrobe();
    EXPECT_EQ(WornSlots(), std::vector<std::string>{"无头盔"});
    PressSlot("皮质兜帽");
    // The hood is owned, so one press both wears and stores it, and the mark moves. The iron
    // helmet pressed next is locked, so the mark has to stay where it is.
    EXPECT_EQ(WornSlots(), std::vector<std::string>{"皮质兜帽"});
    PressSlot("铁盔");
    EXPECT_EQ(WornSlots(), std::vector<std::string>{"皮质兜帽"}) << "only tried on";
    PressToggle("头发");
    // Each kind has its own worn part, so changing the kind must show exactly one mark again,
    // whatever was pressed among the helmets.
    EXPECT_EQ(WornSlots().size(), 1u);

    RestartGame();
    OpenWardrobe();
    // After the restart the mark can only come from the saved look. It shows that the hood was
    // stored and that the helmet tried on was not.
    EXPECT_EQ(WornSlots(), std::vector<std::string>{"皮质兜帽"});
}

// Sprites held by pointer compare by identity, so both rigs must show the very same sprite objects
// and not merely similar ones. Two undressed rigs would also pass, which is why the caller first
// checks that the figure really wears something.
void ExpectDressedAlike(platform::CharacterRig& figure, platform::CharacterRig& hero) {
    EXPECT_EQ(figure.head, hero.head);
    EXPECT_EQ(figure.helmet, hero.helmet);
    EXPECT_EQ(figure.armor, hero.armor);
    EXPECT_EQ(figure.cape, hero.cape);
    EXPECT_EQ(figure.hair, hero.hair);
    EXPECT_EQ(figure.beard, hero.beard);
    EXPECT_EQ(figure.ears, hero.ears);
    EXPECT_EQ(figure.mask, hero.mask);
    EXPECT_EQ(figure.glasses, hero.glasses);
    EXPECT_EQ(figure.eyesRenderer().sprite, hero.eyesRenderer().sprite);
    EXPECT_EQ(figure.weaponType, hero.weaponType);
    EXPECT_EQ(figure.bow, hero.bow);
    EXPECT_EQ(figure.primaryMeleeWeapon, hero.primaryMeleeWeapon);
    EXPECT_EQ(figure.shield, hero.shield);
    EXPECT_EQ(figure.fullHair, hero.fullHair);
    EXPECT_EQ(figure.showHelmet, hero.showHelmet);
    EXPECT_EQ(figure.hairRenderer().color, hero.hairRenderer().color);
}

// The wardrobe's figure wears what the hero wears: the stored look, a bow taken up, a set and
// a hair colour tried on, and the stored look again once the bag is left.
TEST_F(AppearancePanelTest, TheWholeHeroInTheWardrobeIsDressedAsTheHero) {
    StartGame();
    OpenWardrobe();
    // Guards the comparison after it: if neither rig had been dressed, all their empty fields
    // would be equal.
    ASSERT_NE(Figure().head, nullptr);
    ExpectDressedAlike(Figure(), Rig());

    Wear(kHunterBowItem);
    // Taking up a weapon happens outside the panel, so a frame is run to let per-frame work finish
    // before the figure is read.
    runner.RunFrames(1);
    EXPECT_EQ(Figure().weaponType, WeaponType::Bow);
    EXPECT_FALSE(Figure().bow.empty());
    PressToggle("套装");
    PressSlot("锁子甲");
    PressToggle("头发");
    Press(std::string(kPanel) + "Toggles/PaintBtn");
    // The slider leaves a colour pending that is not stored yet. The set is locked and only tried
    // on, so the comparison below covers both kinds of temporary change at once.
    Slider("R").SetValue(30);
    // Proves that the set has reached the figure before the rigs are compared; otherwise two rigs
    // that had both missed it would pass.
    ASSERT_EQ(Figure().armor[11], Part(kChainMail)->sprites[11]);
    ExpectDressedAlike(Figure(), Rig());

    // Stands for leaving the bag. It takes off the set and drops the pending colour, and the
    // figure has to follow the hero back to the stored look.
    Panel().PanelDeInit();
    ExpectDressedAlike(Figure(), Rig());
}

TEST_F(AppearancePanelTest, TheWeaponTogglesFollowTheHerosWeaponKind) {
    using K = AppearanceEnum;
    // Used to split the usable toggles into weapon kinds, which vary by case, and the others,
    // which must stay usable throughout.
    const std::set<K> weaponKinds{K::Shield, K::Melee1H, K::Melee2H,
                                  K::Staff,  K::Bow,     K::Melee1H_2};
    struct Case {
        const char* name;
        std::vector<std::int32_t> worn;
        WeaponType kind;
        std::set<K> usableWeapons;
    };
    // Each case pairs the pieces worn with the rig's weapon type and the toggles that type opens.
    // The names do not always match: a staff is held as Firearm1H, yet opens the Staff toggle. A
    // second one-handed sword turns Melee1H into MeleePaired and opens the second hand in place of
    // the shield.
    const Case cases[] = {
        {"sword and shield",
         {kApprenticeSwordItem, kWoodenBucklerItem},
         WeaponType::Melee1H,
         {K::Shield, K::Melee1H}},
        {"axe", {kWoodcutterAxeItem}, WeaponType::Melee2H, {K::Melee2H}},
        {"two swords",
         {kApprenticeSwordItem, kIronSwordItem},
         WeaponType::MeleePaired,
         {K::Melee1H, K::Melee1H_2}},
        {"bow", {kHunterBowItem}, WeaponType::Bow, {K::Bow}},
        {"staff", {kOakStaffItem}, WeaponType::Firearm1H, {K::Staff}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The game starts anew for each case, so weapons worn in the case before do not mix with
        // these.
        StartGame();
        OpenWardrobe();
        // Moves away from the helmets first. Without this, the check that a new weapon kind brings
        // the helmets back would pass even if nothing had happened.
        PressToggle("头发");
        for (const std::int32_t item : c.worn) {
            Wear(item);
        }
        runner.RunFrames(1);
        EXPECT_EQ(Panel().weaponType, c.kind);
        std::set<K> usableWeapons;
        for (const K kind : UsableToggles()) {
            if (weaponKinds.contains(kind)) {
                usableWeapons.insert(kind);
            }
        }
        EXPECT_EQ(usableWeapons, c.usableWeapons);
        // Sixteen toggles do not depend on the weapon. Sword and shield add two, giving 18 usable
        // toggles, while a bow adds one, giving 17.
        EXPECT_EQ(UsableToggles().size(), 16 + c.usableWeapons.size()) << "the rest stay usable";
        EXPECT_EQ(Panel().currentType, K::Helmet) << "a new weapon kind shows the helmets again";
        EXPECT_TRUE(Panel().toggles_Arr[0]->isOn());
        EXPECT_EQ(ShownSlots().front(), "无头盔");
    }
}

TEST_F(AppearancePanelTest, TheSecondHandToggleOffersTheOneHandedWeaponsAndStoresTheChoice) {
    StartGame();
    Wear(kApprenticeSwordItem);
    Wear(kIronSwordItem);
    // Makes the iron sword an owned part, so that pressing its slot later stores the choice
    // instead of only trying it on.
    Looks().UnlockAppearance(kIronSword, false);
    OpenWardrobe();
    PressToggle("副手武器");
    EXPECT_EQ(ShownSlots(),
              (std::vector<std::string>{"学徒短剑", "铁剑", "弯刀", "骨刃", "炎之剑", "星陨剑"}));
    EXPECT_FALSE(LockShown("铁剑")) << "unlocked while the screen exists";

    PressSlot("铁剑");
    // A reference, not a copy, so the checks after each press see the ids as they are at that
    // moment.
    const auto& chosen = Looks().colors.appearanceID;
    // The same sword slot serves both hands, and the kind on show decides which entry is written.
    // From the second-hand toggle it is Melee1H_2, and the main hand's entry must keep the
    // apprentice sword.
    EXPECT_EQ(chosen[Index(AppearanceEnum::Melee1H_2)], kIronSword);
    EXPECT_EQ(chosen[Index(AppearanceEnum::Melee1H)], kApprenticeSword) << "the main hand stays";
    EXPECT_EQ(Rig().secondaryMeleeWeapon, Part(kIronSword)->sprite);

    // Shown as a main-hand weapon, the same slot goes into the main hand.
    PressToggle("单手武器");
    PressSlot("铁剑");
    EXPECT_EQ(chosen[Index(AppearanceEnum::Melee1H)], kIronSword);
    EXPECT_EQ(Rig().primaryMeleeWeapon, Part(kIronSword)->sprite);
}

TEST_F(AppearancePanelTest, UnlockingASetClearsTheLockOfTheSetAndOfItsPieces) {
    StartGame();
    OpenWardrobe();
    // The set itself comes first, then its five pieces, whose names are the set's name with the
    // body part in brackets.
    const std::vector<std::string> slots{"锁子甲",       "锁子甲(衣)",   "锁子甲(肩甲)",
                                         "锁子甲(手套)", "锁子甲(腰带)", "锁子甲(鞋)"};
    // All six must be locked beforehand, or the check after the unlock would prove nothing. None
    // of them is on show here, since the wardrobe opens on the helmets.
    for (const auto& name : slots) {
        EXPECT_TRUE(LockShown(name)) << name;
    }
    // Only the set's id is passed; the locks of the five pieces have to clear as a consequence.
    Looks().UnlockAppearance(kChainMail, false);
    for (const auto& name : slots) {
        EXPECT_FALSE(LockShown(name)) << name;
    }
}

// Leaving the bag after trying a part on puts the stored look back, weapons and shield too.
TEST_F(AppearancePanelTest, APartTriedOnStaysUntilTheBagIsLeft) {
    struct Case {
        const char* toggle;
        const char* slot;
        AppearanceEnum kind;
        std::function<const platform::Sprite*(const platform::CharacterRig&)> shown;
    };
    // Each accessor returns the raw sprite pointer of one rig field, so that one loop can follow
    // hair, a weapon and a shield through the same steps.
    const Case cases[] = {
        {"头发", "脏辫", AppearanceEnum::Hair, [](const auto& rig) { return rig.hair.get(); }},
        {"单手武器", "铁剑", AppearanceEnum::Melee1H,
         [](const auto& rig) { return rig.primaryMeleeWeapon.get(); }},
        {"盾牌", "铁皮盾", AppearanceEnum::Shield,
         [](const auto& rig) { return rig.shield.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        StartGame();
        OpenWardrobe();
        const auto& chosen = Looks().colors.appearanceID;
        // Copied by value on purpose: chosen is a live reference, and comparing it with itself
        // after the press would always succeed.
        const std::int32_t stored = chosen[Index(c.kind)];
        const platform::Sprite* before = c.shown(Rig());
        ASSERT_EQ(before, Part(stored)->sprite.get());

        PressToggle(c.toggle);
        // The part has to be locked for this test to mean anything, because an owned one would be
        // stored at once and there would be nothing to put back.
        ASSERT_TRUE(LockShown(c.slot));
        PressSlot(c.slot);
        const platform::Sprite* triedOn = c.shown(Rig());
        EXPECT_NE(triedOn, before);
        EXPECT_EQ(chosen[Index(c.kind)], stored) << "trying on stores nothing";
        // This flag is set while the rig shows something other than the stored look. It stays set
        // when the wardrobe alone is closed, so leaving the bag still knows to restore, and it is
        // cleared by that restore.
        EXPECT_TRUE(AppearanceManager::needToInitAppearance);

        Press(std::string(kPanel) + "CloseBtn");
        EXPECT_EQ(c.shown(Rig()), triedOn) << "closing the wardrobe keeps it on";

        Panel().PanelDeInit();
        EXPECT_EQ(c.shown(Rig()), before);
        EXPECT_FALSE(AppearanceManager::needToInitAppearance);
    }
}

TEST_F(AppearancePanelTest, ALockedSecondHandWeaponTriedOnGoesBackWithTheBag) {
    StartGame();
    Wear(kApprenticeSwordItem);
    Wear(kIronSwordItem);
    OpenWardrobe();
    PressToggle("副手武器");
    PressSlot("星陨剑");
    ASSERT_EQ(Rig().secondaryMeleeWeapon.get(), Part(102000054)->sprite.get());
    Panel().PanelDeInit();
    // The sprite that comes back is the apprentice sword's, although an iron sword is worn as
    // well: the second hand's look follows the part stored for that kind, not the item's own name.
    EXPECT_EQ(Rig().secondaryMeleeWeapon.get(), Part(kApprenticeSword)->sprite.get());
}

TEST_F(AppearancePanelTest, PartsSwitchesAndColoursChosenInTheWardrobeAreSaved) {
    StartGame();
    OpenWardrobe();
    PressToggle("头发");
    PressSlot("飘逸长发");
    Press(std::string(kPanel) + "FullHairBtn");
    Press(std::string(kPanel) + "ShowHelmetBtn");
    const ColorCha& colors = Looks().colors;
    EXPECT_EQ(colors.appearanceID[Index(AppearanceEnum::Hair)], 102000015);
    EXPECT_TRUE(colors.isFullHair);
    // The record keeps whether the helmet is hidden and the rig whether it is shown, so the two
    // flags are opposites: true here goes with showHelmet false below.
    EXPECT_TRUE(colors.isHideHelmet);
    EXPECT_TRUE(Rig().fullHair);
    EXPECT_FALSE(Rig().showHelmet);
    EXPECT_FALSE(AppearanceManager::needToInitAppearance) << "an owned part is worn, not tried";

    RestartGame();
    const J_Data record = StoredRecord();
    // The saved record is checked apart from the rig, so a failure tells whether the choice was
    // lost on saving or on dressing the hero again.
    const ColorCha& saved = record.colorCha.at(0);
    EXPECT_EQ(saved.appearanceID[Index(AppearanceEnum::Hair)], 102000015);
    EXPECT_TRUE(saved.isFullHair);
    EXPECT_TRUE(saved.isHideHelmet);
    EXPECT_EQ(Rig().hair, Part(102000015)->sprite);
    EXPECT_TRUE(Rig().fullHair);

    OpenWardrobe();
    Press(std::string(kPanel) + "FullHairBtn");
    Press(std::string(kPanel) + "ShowHelmetBtn");
    // Read through Looks() again, not through the reference taken before the restart. Both
    // switches were loaded as true, so one press on each must bring them to false.
    EXPECT_FALSE(Looks().colors.isFullHair) << "each press turns its switch back";
    EXPECT_FALSE(Looks().colors.isHideHelmet);
}

TEST_F(AppearancePanelTest, OnlyHairBeardAndEyesCanBePainted) {
    StartGame();
    OpenWardrobe();
    const std::set<std::string> paintable{"头发", "胡子", "眼睛"};
    for (std::size_t k = 0; k < AppearancePanel::toggleCount; ++k) {
        auto& toggle = *Panel().toggles_Arr[k];
        // Toggles of weapons the hero does not hold are passed over: pressing one leaves it off
        // and raises a tip, which would fail the isOn check.
        if (platform::WhyNotClickable(toggle)) {
            continue;
        }
        const std::string caption = ReadText(toggle.gameObject().Path() + "/Text");
        PressToggle(caption);
        EXPECT_TRUE(toggle.isOn()) << caption;
        EXPECT_EQ(PaintUsable(), paintable.contains(caption)) << caption;
    }
    // The loop ends on a kind that cannot be painted, so this press is refused with a tip. The
    // check depends on that order: if the last usable kind could be painted, the panel would open.
    Press(std::string(kPanel) + "Toggles/PaintBtn");
    EXPECT_FALSE(PaintPanelOpen());
    EXPECT_EQ(VisibleTips().back(), "只有头发、胡子和眼睛可以调色");
}

// A kind of weapon the hero does not hold is shown greyed; pressed, it says why and stays off.
TEST_F(AppearancePanelTest, AWeaponKindTheHeroDoesNotHoldSaysWhyAndShowsNothing) {
    StartGame();
    OpenWardrobe();
    auto& twoHanded = *Panel().toggles_Arr[static_cast<std::size_t>(AppearanceEnum::Melee2H)];
    ASSERT_TRUE(platform::WhyNotClickable(twoHanded));
    PressToggle("双手武器");
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"需先装备这类武器"});
    EXPECT_FALSE(twoHanded.isOn());
    EXPECT_EQ(Panel().currentType, AppearanceEnum::Helmet);
    EXPECT_EQ(ShownSlots().front(), "无头盔");
}

TEST_F(AppearancePanelTest, PaintingShowsAtOnceCancellingRestoresAndConfirmingStores) {
    struct Case {
        const char* toggle;
        // Returns a reference into whichever ColorCha it is given, so the same accessor reads both
        // the live colours and the saved record. That is why the record further down is not const.
        std::function<Color32&(ColorCha&)> stored;
        std::function<platform::SpriteRenderer&(platform::CharacterRig&)> renderer;
    };
    const Case cases[] = {
        {"眼睛", [](ColorCha& c) -> Color32& { return c.eyesColor; },
         [](platform::CharacterRig& rig) -> platform::SpriteRenderer& {
             return rig.eyesRenderer();
         }},
        {"胡子", [](ColorCha& c) -> Color32& { return c.beardColor; },
         [](platform::CharacterRig& rig) -> platform::SpriteRenderer& {
             return rig.beardRenderer();
         }},
        {"头发", [](ColorCha& c) -> Color32& { return c.hairColor; },
         [](platform::CharacterRig& rig) -> platform::SpriteRenderer& {
             return rig.hairRenderer();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        StartGame();
        OpenWardrobe();
        PressToggle(c.toggle);
        // A copy taken before painting, used as the reference value for cancelling.
        const Color32 original = c.stored(Looks().colors);
        Press(std::string(kPanel) + "Toggles/PaintBtn");
        ASSERT_TRUE(PaintPanelOpen());
        EXPECT_EQ(SliderLabel("R"), std::to_string(original.r));
        EXPECT_EQ(SliderLabel("G"), std::to_string(original.g));
        EXPECT_EQ(Slider("B").value(), original.b);

        Slider("G").SetValue(128);
        // Only green is changed, so the comparison also catches a slider that disturbs red or
        // blue.
        Color32 painted = original;
        painted.g = 128;
        EXPECT_EQ(SliderLabel("G"), "128");
        EXPECT_EQ(c.renderer(Rig()).color, painted.ToColor()) << "shown at once";
        EXPECT_EQ(c.stored(Looks().colors), original) << "not stored while painting";

        Press(std::string(kPaint) + "CancelBtn");
        EXPECT_FALSE(PaintPanelOpen());
        EXPECT_EQ(c.renderer(Rig()).color, original.ToColor());
        EXPECT_EQ(c.stored(Looks().colors), original);

        Press(std::string(kPanel) + "Toggles/PaintBtn");
        // The sliders must be loaded from the stored colour on each opening. A leftover 128 from
        // the cancelled attempt would show here.
        EXPECT_EQ(SliderLabel("G"), std::to_string(original.g)) << "painting starts over";
        Slider("G").SetValue(128);
        Press(std::string(kPaint) + "DetermineBtn");
        EXPECT_FALSE(PaintPanelOpen());
        EXPECT_EQ(c.stored(Looks().colors), painted);
        // Leaving the bag puts the stored colour back on the rig. After confirming, that is the
        // painted one, so the hero must not change.
        Panel().PanelDeInit();
        EXPECT_EQ(c.renderer(Rig()).color, painted.ToColor()) << "the bag left with it stored";

        RestartGame();
        J_Data record = StoredRecord();
        EXPECT_EQ(c.stored(record.colorCha.at(0)), painted);
    }
}

TEST_F(AppearancePanelTest, AColourLeftPendingIsPutBackWhenThePanelOrTheBagCloses) {
    StartGame();
    const Color32 stored = Looks().colors.beardColor;
    // Two ways out without confirming: closing the paint panel alone, and leaving the bag while it
    // is still open.
    const std::function<void()> closes[] = {
        [&] { Press(std::string(kPaint) + "CloseBtn"); },
        [&] { Panel().PanelDeInit(); },
    };
    for (const auto& close : closes) {
        // The first way out closes only the paint panel, so the wardrobe may still be open on the
        // next pass and is opened only when needed.
        if (!WardrobeOpen()) {
            OpenWardrobe();
        }
        PressToggle("胡子");
        Press(std::string(kPanel) + "Toggles/PaintBtn");
        Slider("R").SetValue(10);
        ASSERT_NE(Rig().beardRenderer().color, stored.ToColor());
        close();
        EXPECT_FALSE(PaintPanelOpen());
        EXPECT_EQ(Rig().beardRenderer().color, stored.ToColor());
        // No colour may be left waiting for a restore, or a later close would act on it again.
        EXPECT_FALSE(Panel().needCloseUpdate);
        EXPECT_EQ(Looks().colors.beardColor, stored);
    }
}

TEST_F(AppearancePanelTest, ARewardSlotShowsItsAmountAndIsOnlyLookedAt) {
    StartGame();
    struct Case {
        std::int32_t id;
        const char* value;
        bool amountShown;
        const char* amount;
        bool ownedMark;
    };
    // The value text carries a form and a number: "C:3" is shown as a plain 3, "%:25" as 25%, and
    // an empty text hides the amount. The last field says whether the part is already owned; of
    // these three, only the short hair is.
    const Case cases[] = {
        {kShortHair, "C:3", true, "3", true},
        {kIronSword, "%:25", true, "25%", false},
        {kIronShield, "", false, "", false},
    };
    platform::GameObject& row = scene().CreateObject("Rewards", scene().Find("UI_Canvas"));
    row.AddRectTransform(platform::RectTransform::Stretch());
    // One slot for every case, as a pool hands it out again.
    auto& slot = *platform::Resources::Instantiate(AppearanceSlot::prefab, &row)
                      .GetComponent<AppearanceSlot>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Setting the slot again has to clear what the previous case left: the third case must
        // hide the amount and the mark that earlier ones may have switched on.
        slot.SetSlot(Looks().GetNewAppearance(c.id), 1, c.value);
        EXPECT_EQ(slot.text_Count->gameObject().activeSelf(), c.amountShown);
        if (c.amountShown) {
            EXPECT_EQ(slot.text_Count->text, c.amount);
        }
        EXPECT_EQ(slot.equiped->activeSelf(), c.ownedMark);
        if (c.ownedMark) {
            // The object that marks a worn part in the wardrobe here says that the part is already
            // unlocked.
            EXPECT_EQ(ReadText(slot.equiped->Path() + "/Text"), "解锁");
        }
        EXPECT_FALSE(slot.locked->activeSelf()) << "a reward never shows the lock";
        EXPECT_FALSE(slot.nameplate->activeSelf());

        int changes = 0;
        auto counting = Looks().OnAppearanceChanged.Subscribe(
            [&](std::int32_t, std::int32_t, const AppearanceObject&) { ++changes; });
        slot.OnAppearanceSlotClick();
        // The handler is called directly, and the counter shows that a click on a reward neither
        // wears nor tries on the part.
        EXPECT_EQ(changes, 0);

        // A detached copy: a later unlock leaves it as it was.
        Looks().UnlockAppearance(c.id, false);
        EXPECT_EQ(slot.equiped->activeSelf(), c.ownedMark);
        EXPECT_FALSE(slot.locked->activeSelf());
    }
}

}  // namespace
