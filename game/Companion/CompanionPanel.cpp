/*
 * Drives the companion screen: cards, party places and the information panel. Start makes a card
 * per companion and replays the saved party through CompanionEquip, which keeps three things in
 * step: the manager's companionArr, the index in each save, and the figures on screen. A card tap
 * means one of two things, decided by screenDim: place the companion into selectIndex, or open its
 * information. Looks are read from text resources into whichever rig is asked for, among them the
 * manager's single scratch rig that faces are copied from.
 */
#include "Companion/CompanionPanel.h"

#include <algorithm>
#include <charconv>
#include <ranges>
#include <string_view>

#include "Bag/Appearance/AppearanceManager.h"
#include "Battle/BattleManager.h"
#include "Character/CharacterBattle.h"
#include "Character/CharacterInfo.h"
#include "Character/HeadPortrait.h"
#include "Companion/CompanionManager.h"
#include "Companion/CompanionSlot.h"
#include "DataBase/Companion.h"
#include "DataBase/Profession.h"
#include "DataBase/ProfessionType.h"
#include "DataBase/TextSyntax.h"
#include "Managers/MusicManager.h"
#include "Managers/PowerManager.h"
#include "Managers/RemindManager.h"
#include "Skill/SkillManager.h"
#include "Static/NumberText.h"
#include "Static/Refusals.h"
#include "Static/Settings.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/LookText.h"
#include "platform/rig/SpriteCollection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::CharacterRig;
using platform::SpriteCollection;
using platform::SpriteKind;
using platform::SpritePtr;

// Kept as text because IsStaff compares them with pieces of the profession string without parsing
// numbers.
constexpr std::string_view kStaffProfessions[] = {"105000002", "105000004"};

// One line of the gain text: the label, which of the two upgradeText columns it goes to, and what
// follows the number, a percent sign where needed and the line break.
struct GainLine {
    const char* name;
    std::size_t column;
    const char* end;
};

// Indexed by AttributeType.
constexpr GainLine kGainLines[] = {
    {"攻击力", 0, "\n"}, {"攻击力加成", 0, "%\n"}, {"防御力", 0, "\n"},   {"防御力加成", 0, "%\n"},
    {"生命值", 0, "\n"}, {"生命值加成", 0, "%\n"}, {"暴击率", 1, "%\n"},  {"暴击伤害", 1, "%\n"},
    {"命中", 1, "\n"},   {"闪避", 1, "\n"},        {"能量回复", 1, "\n"},
};
// ShowGains uses one index for this table and for upgradeAttribute_List, so an attribute added
// without a row stops the build here. Only the count is checked; the order of the rows has to be
// kept by hand.
static_assert(std::size(kGainLines) == attributeCount);

void UpdatePower(bool needTipShow) {
    if (auto power = PowerManager::instance) {
        power->AttributeUpdate(needTipShow);
    }
}

// Without a format or precision, to_chars writes the fewest digits that read back as the same
// float: 3.0f becomes "3" and 2.5f becomes "2.5".
std::string Shortest(float value) {
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return {text, end};
}

// Null when the wardrobe has no part of this kind, which leaves that part of the plain look empty.
SpritePtr FirstOf(const SpriteCollection& sprites, SpriteKind kind) {
    const auto& entries = sprites.Entries(kind);
    return entries.empty() ? nullptr : entries.front().sprite;
}

const SpriteCollection* Wardrobe() {
    const auto appearance = AppearanceManager::instance;
    return appearance && appearance->spriteCollection ? appearance->spriteCollection.get()
                                                      : nullptr;
}

// Finds the battle rig for a party place counted from 0. Place 0 looks for id 1, so the hero's id
// 0 can never match. Null without a battle or when no unit carries the id.
CharacterRig* FighterRig(std::size_t index) {
    const auto battle = BattleManager::instance;
    if (!battle) {
        return nullptr;
    }
    for (const auto& unit : battle->character_List) {
        const auto* info = unit ? unit->gameObject().GetComponent<CharacterInfo>() : nullptr;
        if (info && static_cast<std::size_t>(info->id) == index + 1) {
            return unit->gameObject().GetComponentInChildren<CharacterRig>(true);
        }
    }
    return nullptr;
}

// Has to follow PutLook, since the plain look sets its own weapon type and would undo this one.
// Initialize runs again so that the rig takes up the changed type.
void UseStaff(CharacterRig& rig) {
    rig.weaponType = platform::WeaponType::Firearm1H;
    rig.Initialize();
}

}  // namespace

void CompanionPanel::Awake() {
    panelPos = gameObject().rectTransform();
    screenDim->SetActive(false);
}

void CompanionPanel::Start() {
    // All places start hidden; CompanionEquip shows again those that the saves fill.
    for (const auto& figure : figure_List) {
        figure->SetActive(false);
    }
    const auto manager = CompanionManager::instance;
    if (!manager) {
        return;
    }
    companion_List = manager->GetCompanionList();
    for (const auto& companion : companion_List) {
        platform::GameObject& card =
            platform::Resources::Instantiate(slotPrefab, transformParent.get());
        // Found by the companion it shows.
        card.name = companion->companionType->Path;
        auto* slot = card.GetComponent<CompanionSlot>();
        // The panel has to be set before SetCompanion, because UpdateSlot draws no face on a card
        // without one.
        slot->companionPanel = this;
        slot->SetCompanion(companion);
        // Index 0 means not in the party. If two saves claim the same place, the later companion
        // in the list gets it and the earlier one's index is set to 0.
        if (companion->companionSave->index > 0) {
            CompanionEquip(companion->companionSave->index, companion);
        }
    }
    // CompanionEquip holds back its own power update until isInited is set, so the restored party
    // is counted here once.
    UpdatePower(false);
    isInited = true;
}

void CompanionPanel::PanelInit() {
    companionInfoPanel->anchoredPosition = Settings::ui_init_pos;
    panelPos->anchoredPosition = {0, 0};
}

void CompanionPanel::PanelDeInit() {
    panelPos->anchoredPosition = Settings::ui_init_pos;
    companionInfoPanel->anchoredPosition = Settings::ui_init_pos;
    // Clears the pending choice together with its dimmer, so the next card tap opens the
    // information panel instead of filling a place.
    selectIndex = 0;
    screenDim->SetActive(false);
}

// Puts a companion into place 1 to 3. Any other index leaves the party as it is, and a null
// companion ends the call at once.
void CompanionPanel::CompanionEquip(std::int32_t index,
                                    const std::shared_ptr<Companion>& companion) {
    if (!companion) {
        return;
    }
    const auto manager = CompanionManager::instance;
    if (manager && index >= 1 && index <= static_cast<std::int32_t>(partySize)) {
        auto& party = manager->companionArr;
        // A companion already in the party gives up its old place first, so it never stands in
        // two. Moving from place 1 to 3, CompanionUnEquip still reads the saved index 1 and
        // empties entry 0; only afterwards is index 3 written.
        if (std::ranges::find(party, companion) != party.end()) {
            CompanionUnEquip(companion);
        }
        const auto place = static_cast<std::size_t>(index - 1);
        Add_List[place]->SetActive(false);
        figure_List[place]->SetActive(true);
        SetPlaceLines(place, *companion);
        // The one pushed out of the place leaves the party for good, also in the next save.
        if (party[place] && party[place] != companion) {
            party[place]->companionSave->index = 0;
        }
        companion->companionSave->index = index;
        party[place] = companion;
        LoadFromJson(*companion, place, IsStaff(*companion->companionType));
    }
    if (isInited) {
        UpdatePower(true);
    }
}

// The place comes from the companion's save, not from a search of the party, so index and
// companionArr must agree. With index 0 no place changes, though the power is still updated.
void CompanionPanel::CompanionUnEquip(std::shared_ptr<Companion> companion) {
    if (!companion) {
        return;
    }
    const std::int32_t index = companion->companionSave->index;
    const auto manager = CompanionManager::instance;
    if (manager && index >= 1 && index <= static_cast<std::int32_t>(partySize)) {
        const auto place = static_cast<std::size_t>(index - 1);
        Add_List[place]->SetActive(true);
        figure_List[place]->SetActive(false);
        manager->companionArr[place] = nullptr;
        companion->companionSave->index = 0;
    }
    UpdatePower(true);
}

// Dresses both the figure on this screen and the fighter in battle. Either may be absent and is
// then skipped. The staff type goes on last, after the look has been applied.
void CompanionPanel::LoadFromJson(const Companion& companion, std::size_t index, bool isStaff) {
    if (CharacterRig* figure = character_List[index].get()) {
        PutLook(companion, *figure);
        if (isStaff) {
            UseStaff(*figure);
        }
    }
    if (CharacterRig* fighter = FighterRig(index)) {
        PutLook(companion, *fighter);
        if (isStaff) {
            UseStaff(*fighter);
        }
    }
}

// Besides card taps, this serves to refill the open panel after an upgrade or a reset. While a
// place is being chosen it leaves curCompanion and the information panel alone.
bool CompanionPanel::CompanionSlotClick(const std::shared_ptr<Companion>& companion) {
    if (screenDim->activeSelf()) {
        CompanionEquip(selectIndex, companion);
        selectIndex = 0;
        screenDim->SetActive(false);
        return true;
    }
    curCompanion = companion;
    if (companion) {
        FillInfoPanel(*companion);
    }
    companionInfoPanel->anchoredPosition = {0, 0};
    return false;
}

void CompanionPanel::FillInfoPanel(Companion& companion) {
    companion.AttributeUpdate();
    // At the highest level there is no next price, so the button is disabled and the parents of
    // the cost texts are hidden with all they hold.
    const bool open = companion.companionSave->Level < companion.companionType->MaxLevel;
    upgradeButton->interactable = open;
    for (const auto& cost : {upgradeExp, upgradeSkillExp, upgradeCoin}) {
        cost->gameObject().parent()->SetActive(open);
    }
    const std::string level = std::to_string(companion.companionSave->Level);
    infoPanelText[0]->text =
        companion.companionType->Name + "\n职业:" + Professions(companion) + "\n等级:" + level;
    infoPanelText[1]->text = level;
    ShowAttributes(companion);
    ShowFace(companion);
    ShowGains(companion);
    // Comes after the button was set from the level: ShowCost can only switch it off, when the
    // price cannot be paid.
    ShowCost(companion);
}

// Ids that are no number or match no profession are skipped. Without a skill manager the loop does
// not run and the text stays empty.
std::string CompanionPanel::Professions(const Companion& companion) {
    const auto skills = SkillManager::instance;
    const auto ids = TextSyntax::Split(companion.companionType->Profession, ';');
    std::string names;
    for (std::size_t i = 0; skills && i < ids.size(); ++i) {
        const auto id = TextSyntax::TryInt32(ids[i]);
        const auto found = std::ranges::find_if(skills->profession_List, [&](const auto& one) {
            return id && one->professionType->ID == *id;
        });
        if (found == skills->profession_List.end()) {
            continue;
        }
        names += (*found)->professionType->Name;
        if (i + 1 < ids.size()) {
            names += "&";
        }
    }
    return names;
}

// Attack, defence and life are shown with their percentage bonus worked in, the others as they
// stand. The percent sign of a rate opens the string after its number, which is why two pieces
// begin with "%".
void CompanionPanel::ShowAttributes(const Companion& companion) {
    using enum AttributeType;
    const AttributeVector& values = companion.attribute_List;
    infoPanelText[2]->text =
        "攻击力:" + NumberText::Fixed(WithPercent(values, attack, attack_per), 0) +
        "\n防御力:" + NumberText::Fixed(WithPercent(values, defence, defence_per), 0) +
        "\n生命值:" + NumberText::Fixed(WithPercent(values, hp, hp_per), 0) +
        "\n能量回复:" + NumberText::Fixed(At(values, energySpeed), 0) +
        "\n暴击率:" + NumberText::Fixed(At(values, critical), 1) +
        "%\n暴击伤害:" + NumberText::Fixed(At(values, criticalDamage), 1) +
        "%\n命中:" + NumberText::Fixed(At(values, hit), 0) +
        "\n闪避:" + NumberText::Fixed(At(values, dodge), 0);
}

void CompanionPanel::ShowFace(const Companion& companion) {
    const auto manager = CompanionManager::instance;
    if (!manager || !manager->character_Default) {
        return;
    }
    CharacterRig& rig = *manager->character_Default;
    // The scratch rig may still hold the look of the last card drawn, so this companion's look is
    // loaded anew before the images copy from it.
    PutLook(companion, rig);
    HeadPortrait::Show(rig, InfoFace());
}

// Translates between two orders: the sprites are stored eyes first, while a face runs from back to
// front. The second layer, the ears, is therefore s[5], and the eyes, s[0], come fourth.
HeadPortrait::Face CompanionPanel::InfoFace() {
    auto& s = infoPanelSprite;
    return {&infoPanelHead, &s[5], &s[6], &s[0], &s[2], &s[3], &s[1], &s[7], &s[4], &s[8], &s[9]};
}

// A critical rate gain of 0.5 adds "暴击率+0.5%" to the second column. Gains of zero or less add no
// line.
void CompanionPanel::ShowGains(const Companion& companion) {
    std::array<std::string, 2> columns;
    for (std::size_t k = 0; k < std::size(kGainLines); ++k) {
        const float gain = companion.upgradeAttribute_List[k];
        if (gain > 0) {
            const GainLine& line = kGainLines[k];
            columns[line.column] += line.name + ("+" + Shortest(gain)) + line.end;
        }
    }
    // Both columns are written even when empty, so no gains of the companion shown before remain.
    for (std::size_t column = 0; column < columns.size(); ++column) {
        upgradeText[column]->text = columns[column];
    }
}

void CompanionPanel::ShowCost(const Companion& companion) {
    const auto manager = CompanionManager::instance;
    const auto cost = manager ? manager->UpgradePriceCal(companion) : std::nullopt;
    if (!cost) {
        return;
    }
    upgradeExp->text = std::to_string(cost->countPrice[0]);
    upgradeSkillExp->text = std::to_string(cost->countPrice[1]);
    upgradeCoin->text = std::to_string(cost->countPrice[2]);
    // Without a power manager nothing can be paid, so that case disables the button as well.
    const auto power = PowerManager::instance;
    if (!power || !power->CanPay(*cost)) {
        upgradeButton->interactable = false;
    }
}

void CompanionPanel::SetPlaceLines(std::size_t place, const Companion& companion) {
    level_List[place]->text = "等级" + std::to_string(companion.companionSave->Level);
    name_List[place]->text = companion.companionType->Name;
}

// Compares by address, so only the place holding this very companion is rewritten; one outside the
// party changes nothing.
void CompanionPanel::UpdatePlaceLines(const Companion& companion) {
    const auto manager = CompanionManager::instance;
    if (!manager) {
        return;
    }
    for (std::size_t place = 0; place < partySize; ++place) {
        if (manager->companionArr[place].get() == &companion) {
            SetPlaceLines(place, companion);
        }
    }
}

// The index counts from 1, as CompanionEquip expects. The choice stays open until a companion is
// tapped or the panel is closed through PanelDeInit.
void CompanionPanel::OnCompanionAddClick(std::int32_t index) {
    screenDim->SetActive(true);
    selectIndex = index;
}

// Counts from 1, so place 1 reads entry 0. Index 0 or 4 makes at() throw, while an empty place
// hands over null, which CompanionUnEquip ignores.
void CompanionPanel::OnCompanionRemoveClick(std::int32_t index) {
    if (const auto manager = CompanionManager::instance) {
        CompanionUnEquip(manager->companionArr.at(static_cast<std::size_t>(index - 1)));
    }
}

// Counts from 0, unlike the add and remove handlers. During a place choice the tap goes through
// CompanionSlotClick like any other and moves this companion to the chosen place.
void CompanionPanel::OnEquipedCompanionClick(std::int32_t index) {
    const auto manager = CompanionManager::instance;
    const auto companion =
        manager ? manager->companionArr.at(static_cast<std::size_t>(index)) : nullptr;
    if (companion) {
        MusicManager::PlayClick();
        CompanionSlotClick(companion);
    }
}

void CompanionPanel::OnCompanionInfoPanelCloseClick() {
    companionInfoPanel->anchoredPosition = Settings::ui_init_pos;
}

void CompanionPanel::OnCompanionUpgradeClick() {
    const auto manager = CompanionManager::instance;
    if (!manager || !curCompanion) {
        return;
    }
    manager->UpgradeCompanion(*curCompanion);
    // UpgradeCompanion refreshes the card itself but not this panel or the party lines, so both
    // are redrawn here, even if the upgrade was turned down.
    CompanionSlotClick(curCompanion);
    UpdatePlaceLines(*curCompanion);
}

// The level is checked before the price, so a companion at its maximum gets that reason and no
// currency message. Without a price or a power manager the text is empty.
std::string CompanionPanel::UpgradeRefusal() const {
    if (!curCompanion) {
        return {};
    }
    if (curCompanion->companionSave->Level >= curCompanion->companionType->MaxLevel) {
        return Refusals::maxLevel;
    }
    const auto manager = CompanionManager::instance;
    const auto power = PowerManager::instance;
    const auto cost = manager ? manager->UpgradePriceCal(*curCompanion) : std::nullopt;
    return cost && power ? power->Shortfall(*cost).value_or("") : "";
}

void CompanionPanel::OnCompanionResetClick() {
    const auto remind = RemindManager::instance;
    if (!remind || !curCompanion) {
        return;
    }
    platform::Ref<CompanionPanel> self = this;
    // The answer comes through a callback, so the panel is held by a Ref that is tested again, and
    // the manager is looked up anew. The companion is captured when the question is asked: opening
    // another one meanwhile does not change which is reset.
    remind->PanelDetermineShow(resetQuestion, [self, shown = curCompanion](bool confirmed) {
        const auto manager = CompanionManager::instance;
        if (!confirmed || !self || !manager) {
            return;
        }
        manager->ResetCompanion(*shown);
        self->CompanionSlotClick(shown);
        self->UpdatePlaceLines(*shown);
    });
}

// A list such as "105000001;105000002" counts as staff by its second piece. Pieces are not
// trimmed, so an id with a space beside it would not match.
bool CompanionPanel::IsStaff(const CompanionType& type) {
    // Whole ids of the list: a longer id that merely contains a staff id is no staff.
    for (const auto piece : std::views::split(std::string_view(type.Profession), ';')) {
        const std::string_view id(piece.begin(), piece.end());
        if (std::ranges::find(kStaffProfessions, id) != std::end(kStaffProfessions)) {
            return true;
        }
    }
    return false;
}

std::string CompanionPanel::LookPath(const Companion& companion) {
    return "CompanionJSON/" + companion.companionType->Path;
}

// Without a wardrobe the rig keeps whatever look it had. A missing resource and an unreadable text
// end the same way, in the plain look.
void CompanionPanel::PutLook(const Companion& companion, CharacterRig& rig) {
    const SpriteCollection* sprites = Wardrobe();
    if (!sprites) {
        return;
    }
    std::string problem;
    try {
        platform::LookText::Read(platform::Resources::LoadText(LookPath(companion)), rig, *sprites);
        return;
    } catch (const platform::LookTextError& error) {
        problem = error.what();
    } catch (const platform::ResourceError& error) {
        problem = error.what();
    }
    PutPlainLook(rig, *sprites);
    // insert reports true only the first time an ID is added, so repeated redraws of the same
    // companion put the plain look on each time but log and warn once.
    if (unreadLooks_.insert(companion.companionType->ID).second) {
        const std::string& name = companion.companionType->Name;
        platform::Log::Error("Look of companion " + name + " (" + LookPath(companion) +
                             ") not loaded: " + problem);
        if (const auto remind = RemindManager::instance) {
            remind->ErrorWarning("伙伴" + name + "的外观无法读取，以默认外观出战");
        }
    }
}

// Parts that the plain look lacks are set to null explicitly, because the rig may be the shared
// one and still wear another companion's.
void CompanionPanel::PutPlainLook(CharacterRig& rig, const SpriteCollection& sprites) {
    rig.head = FirstOf(sprites, SpriteKind::Head);
    rig.ears = FirstOf(sprites, SpriteKind::Ears);
    rig.hair = FirstOf(sprites, SpriteKind::Hair);
    rig.primaryMeleeWeapon = FirstOf(sprites, SpriteKind::MeleeWeapon1H);
    const auto& armorSets = sprites.Entries(SpriteKind::Armor);
    for (std::size_t i = 0; i < rig.armor.size(); ++i) {
        // Guards against a wardrobe without armour and against a first set with fewer pieces than
        // the rig has; the pieces left over become null.
        const bool has = !armorSets.empty() && i < armorSets.front().sprites.size();
        rig.armor[i] = has ? armorSets.front().sprites[i] : nullptr;
    }
    // Every expression gets the same face, so a change of expression cannot bring back the
    // previous companion's features.
    for (platform::FacialExpression& face : rig.expressions) {
        face.eyebrows = FirstOf(sprites, SpriteKind::Eyebrows);
        face.eyes = FirstOf(sprites, SpriteKind::Eyes);
        face.mouth = FirstOf(sprites, SpriteKind::Mouth);
    }
    rig.helmet = rig.shield = rig.secondaryMeleeWeapon = rig.cape = nullptr;
    rig.beard = rig.earrings = rig.mask = rig.glasses = nullptr;
    rig.bow.clear();
    rig.weaponType = platform::WeaponType::Melee1H;
    // Runs last, once the parts and the weapon type are all in place.
    rig.Initialize();
}
