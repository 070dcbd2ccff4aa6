/*
 * Puts the looks of the party's companions onto their battle fighters. Start runs Apply, which
 * walks the party slots and hands each companion found to LoadOnFighter. That finds the slot's
 * fighter, reads the look text onto its rig, falls back to the plain look when reading fails, and
 * last sets the weapon kind for staff wielders. The battle, the companion manager and the wardrobe
 * must exist by then; where one is missing, the fighters keep what they wear.
 */
#include "Companion/PartyLooks.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <string_view>

#include "Bag/Appearance/AppearanceManager.h"
#include "Battle/BattleManager.h"
#include "Character/CharacterBattle.h"
#include "Character/CharacterInfo.h"
#include "Companion/CompanionManager.h"
#include "Managers/RemindManager.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/LookText.h"
#include "platform/rig/SpriteCollection.h"

namespace {

using platform::CharacterRig;
using platform::SpriteCollection;
using platform::SpriteKind;
using platform::SpritePtr;

// Kept as text because they are compared with pieces of the Profession text, without parsing
// numbers.
constexpr std::string_view kStaffProfessions[] = {"105000002", "105000004"};

// Null when there is no battle or no unit carries the wanted id, which callers must check.
CharacterRig* FighterRig(std::size_t slot) {
    const auto battle = BattleManager::instance;
    if (!battle) {
        return nullptr;
    }
    for (const auto& unit : battle->character_List) {
        const auto* info = unit ? unit->gameObject().GetComponent<CharacterInfo>() : nullptr;
        // Slots count from 0 and fighter ids from 1, so slot 0 looks for id 1 and slot 2 for id 3.
        if (info && static_cast<std::size_t>(info->id) == slot + 1) {
            return unit->gameObject().GetComponentInChildren<CharacterRig>(true);
        }
    }
    return nullptr;
}

SpritePtr FirstOf(const SpriteCollection& sprites, SpriteKind kind) {
    const auto& entries = sprites.Entries(kind);
    return entries.empty() ? nullptr : entries.front().sprite;
}

// Why the look could not be put on, or nothing when it was.
std::optional<std::string> ReadLook(const std::string& path, CharacterRig& rig,
                                    const SpriteCollection& sprites) {
    // Both a missing text and a malformed one end as a reason to report, so one bad look does not
    // stop the remaining fighters from being dressed.
    try {
        platform::LookText::Read(platform::Resources::LoadText(path), rig, sprites);
    } catch (const platform::LookTextError& error) {
        return error.what();
    } catch (const platform::ResourceError& error) {
        return error.what();
    }
    return std::nullopt;
}

void Report(const Companion& companion, const std::string& reason) {
    const std::string& name = companion.companionType->Name;
    platform::Log::Error("Look of companion " + name + " (" + PartyLooks::LookPath(companion) +
                         ") not loaded: " + reason);
    // The log entry is written either way; the message to the player needs the reminder screen.
    if (const auto remind = RemindManager::instance) {
        remind->ErrorWarning("伙伴" + name + "的外观无法读取，以默认外观出战");
    }
}

}  // namespace

void PartyLooks::Start() {
    Apply();
}

std::string PartyLooks::LookPath(const Companion& companion) {
    return "CompanionJSON/" + companion.companionType->Path;
}

// With "105000001;105000004" the second piece matches and the result is true; "1050000021" matches
// nothing. An empty Profession gives false.
bool PartyLooks::IsStaff(const CompanionType& type) {
    // Whole ids of the list: a longer id that merely contains a staff id is no staff.
    for (const auto piece : std::views::split(std::string_view(type.Profession), ';')) {
        const std::string_view id(piece.begin(), piece.end());
        if (std::ranges::find(kStaffProfessions, id) != std::end(kStaffProfessions)) {
            return true;
        }
    }
    return false;
}

void PartyLooks::Apply() {
    const auto companions = CompanionManager::instance;
    if (!companions) {
        return;
    }
    for (std::size_t slot = 0; slot < companions->companionArr.size(); ++slot) {
        // An empty party slot is a null entry and leaves its fighter untouched.
        if (const auto& companion = companions->companionArr[slot]) {
            LoadOnFighter(*companion, slot);
        }
    }
}

void PartyLooks::LoadOnFighter(const Companion& companion, std::size_t slot) {
    CharacterRig* rig = FighterRig(slot);
    const auto appearance = AppearanceManager::instance;
    if (!rig || !appearance || !appearance->spriteCollection) {
        return;
    }
    const SpriteCollection& sprites = *appearance->spriteCollection;
    if (const auto problem = ReadLook(LookPath(companion), *rig, sprites)) {
        Report(companion, *problem);
        PutPlainLook(*rig, sprites);
    }
    // This must come after the look: both the look text and the plain look can set their own
    // weapon kind, which would undo it. Initialize runs again so that the rig takes up the change.
    if (IsStaff(*companion.companionType)) {
        rig->weaponType = platform::WeaponType::Firearm1H;
        rig->Initialize();
    }
}

void PartyLooks::PutPlainLook(CharacterRig& rig, const SpriteCollection& sprites) {
    rig.head = FirstOf(sprites, SpriteKind::Head);
    rig.ears = FirstOf(sprites, SpriteKind::Ears);
    rig.hair = FirstOf(sprites, SpriteKind::Hair);
    rig.primaryMeleeWeapon = FirstOf(sprites, SpriteKind::MeleeWeapon1H);
    const auto& armorSets = sprites.Entries(SpriteKind::Armor);
    for (std::size_t i = 0; i < rig.armor.size(); ++i) {
        // The first armour set may have fewer pieces than the rig has places: with 9 sprites and
        // 11 places, the last two become null.
        const bool has = !armorSets.empty() && i < armorSets.front().sprites.size();
        rig.armor[i] = has ? armorSets.front().sprites[i] : nullptr;
    }
    // Set on each expression, so the face stays whole when the rig changes its expression in
    // battle.
    for (platform::FacialExpression& face : rig.expressions) {
        face.eyebrows = FirstOf(sprites, SpriteKind::Eyebrows);
        face.eyes = FirstOf(sprites, SpriteKind::Eyes);
        face.mouth = FirstOf(sprites, SpriteKind::Mouth);
    }
    // The plain look has none of these parts. Clearing them keeps pieces of an earlier or
    // half-read look from staying on.
    rig.helmet = rig.shield = rig.secondaryMeleeWeapon = rig.cape = nullptr;
    rig.beard = rig.earrings = rig.mask = rig.glasses = nullptr;
    rig.bow.clear();
    rig.weaponType = platform::WeaponType::Melee1H;
    rig.Initialize();
}
