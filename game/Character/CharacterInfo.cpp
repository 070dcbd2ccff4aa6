/*
 * Dresses a character rig from appearance changes. Awake finds the rig and subscribes to the
 * appearance manager; each event for this object's id sets a sprite, flag or colour on the rig.
 * Sprite and flag changes end in InitCharacter, which rebuilds the rig from its fields, while a
 * colour event tints its renderer directly. The face sprites are also kept here, because each
 * rebuild writes them into the rig's expressions again.
 */
#include "Character/CharacterInfo.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/render/SpriteRenderer.h"

namespace {

using platform::CharacterRig;

// These five lists share entries 0 to 11 of the armour list with no overlap, so changing one piece
// leaves the others' sprites alone. The rig's armour list must reach entry 11.
constexpr std::size_t kPauldrons[] = {0, 1};
constexpr std::size_t kGloves[] = {10, 2, 3, 4, 5, 6};
constexpr std::size_t kBoots[] = {7, 9};
constexpr std::size_t kBelt[] = {8};
constexpr std::size_t kVest[] = {11};

// The armour-list entries each single piece covers.
std::span<const std::size_t> ArmorEntriesOf(AppearanceEnum piece) {
    switch (piece) {
        case AppearanceEnum::Pauldrons:
            return kPauldrons;
        case AppearanceEnum::Gloves:
            return kGloves;
        case AppearanceEnum::Boots:
            return kBoots;
        case AppearanceEnum::Belt:
            return kBelt;
        case AppearanceEnum::Vest:
            return kVest;
        default:
            return {};
    }
}

// Clamps before scaling, so 1.2 gives 255 and does not wrap, and rounds instead of cutting off:
// 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// The pointer leads into the manager's own data, so use it at once and do not keep it. Null means
// there is no manager, and callers then leave the colours and flags as they are.
const ColorCha* HeroColors() {
    const auto manager = AppearanceManager::instance;
    return manager ? &manager->colors : nullptr;
}

}  // namespace

void CharacterInfo::Awake() {
    character = gameObject().GetComponentInChildren<CharacterRig>(true);
    // Subscribes only if the manager exists by now; there is no later attempt.
    if (const auto manager = AppearanceManager::instance) {
        subscription_ = manager->OnAppearanceChanged.Subscribe(
            [this](std::int32_t changedID, std::int32_t type, const AppearanceObject& obj) {
                OnAppearanceChanged(changedID, type, obj);
            });
    }
    // Starts from the face the rig already shows, so the first InitCharacter does not blank it.
    if (character) {
        sprites = {character->eyebrowsRenderer().sprite, character->eyesRenderer().sprite,
                   character->mouthRenderer().sprite};
    }
}

void CharacterInfo::OnDestroy() {
    // The handler captures this object, so it must be gone from the event before the object is.
    subscription_.Reset();
}

void CharacterInfo::OnAppearanceChanged(std::int32_t changedID, std::int32_t type,
                                        const AppearanceObject& obj) {
    if (changedID != id || !character) {
        return;
    }
    // The payload is either a part or a colour; the pointer for the other is null, and a change
    // that arrives with the wrong one is ignored.
    const auto* part = std::get_if<std::shared_ptr<Appearance>>(&obj);
    const auto* color = std::get_if<platform::Color32>(&obj);
    switch (static_cast<AppearanceChange>(type)) {
        case AppearanceChange::Part:
            if (part && *part) {
                SetCharacterAppearance(**part);
            }
            break;
        case AppearanceChange::FullHair:
            // Hair and helmet changes take their value from the manager's colours and not from the
            // event, so those must be updated before the event is raised.
            SetHair();
            break;
        case AppearanceChange::HideHelmet:
            ShowHelmet();
            break;
        case AppearanceChange::HairColor:
            if (color) {
                SetHairColor(*color);
            }
            break;
        case AppearanceChange::EyesColor:
            if (color) {
                SetEyesColor(*color);
            }
            break;
        case AppearanceChange::BeardColor:
            if (color) {
                SetBeardColor(*color);
            }
            break;
        case AppearanceChange::SecondHandWeapon:
            if (part && *part) {
                character->secondaryMeleeWeapon = (*part)->sprite;
                InitCharacter();
            }
            break;
    }
}

void CharacterInfo::SetCharacterAppearance(const Appearance& appearance) {
    if (!character) {
        return;
    }
    CharacterRig& rig = *character;
    // appearanceType is read unchecked and must be set.
    const AppearanceEnum kind = ParseAppearanceEnum(appearance.appearanceType->Type);
    switch (kind) {
        case AppearanceEnum::Helmet:
            rig.helmet = appearance.sprite;
            break;
        case AppearanceEnum::Armor:
            // Stops at the shorter list: 12 entries and 10 sprites replace entries 0 to 9 and
            // leave the last two as they were.
            for (std::size_t i = 0; i < rig.armor.size() && i < appearance.sprites.size(); ++i) {
                rig.armor[i] = appearance.sprites[i];
            }
            break;
        case AppearanceEnum::Vest:
        case AppearanceEnum::Pauldrons:
        case AppearanceEnum::Gloves:
        case AppearanceEnum::Belt:
        case AppearanceEnum::Boots:
            SetArmorPiece(kind, appearance);
            break;
        case AppearanceEnum::Shield:
            rig.shield = appearance.sprite;
            break;
        case AppearanceEnum::Melee1H:
        case AppearanceEnum::Melee2H:
            rig.primaryMeleeWeapon = appearance.sprite;
            break;
        case AppearanceEnum::Staff:
            rig.primaryMeleeWeapon = appearance.sprite;
            rig.shield = nullptr;
            break;
        case AppearanceEnum::Bow:
            // Replaces the whole list, and the order matters: CharacterBattle::Attack uses the
            // first sprite as the arrow.
            rig.bow.assign(appearance.sprites.begin(), appearance.sprites.end());
            break;
        case AppearanceEnum::Cape:
            rig.cape = appearance.sprite;
            break;
        case AppearanceEnum::Hair:
            rig.hair = appearance.sprite;
            break;
        case AppearanceEnum::Beard:
            rig.beard = appearance.sprite;
            break;
        case AppearanceEnum::Ears:
            rig.ears = appearance.sprite;
            break;
        case AppearanceEnum::Mask:
            rig.mask = appearance.sprite;
            break;
        case AppearanceEnum::Glasses:
            rig.glasses = appearance.sprite;
            break;
        case AppearanceEnum::Eyebrows:
            SetFace(0, rig.eyebrowsRenderer(), appearance);
            break;
        case AppearanceEnum::Eyes:
            SetFace(1, rig.eyesRenderer(), appearance);
            break;
        case AppearanceEnum::Mouth:
            SetFace(2, rig.mouthRenderer(), appearance);
            break;
        // The second weapon is not set through this method; it arrives as a SecondHandWeapon
        // change.
        case AppearanceEnum::Melee1H_2:
        case AppearanceEnum::None:
            break;
    }
    InitCharacter();
}

void CharacterInfo::SetArmorPiece(AppearanceEnum piece, const Appearance& appearance) {
    for (const std::size_t entry : ArmorEntriesOf(piece)) {
        if (entry < appearance.sprites.size()) {
            character->armor[entry] = appearance.sprites[entry];
        }
    }
}

// The index must match the order InitCharacter reads: 0 eyebrows, 1 eyes, 2 mouth. Setting the
// renderer alone would leave the old sprite to be written back into the expressions at the next
// rebuild.
void CharacterInfo::SetFace(int index, platform::SpriteRenderer& renderer,
                            const Appearance& appearance) {
    renderer.sprite = appearance.sprite;
    sprites[static_cast<std::size_t>(index)] = appearance.sprite;
}

void CharacterInfo::SetHair() {
    if (const ColorCha* colors = HeroColors(); colors && character) {
        character->fullHair = colors->isFullHair;
        InitCharacter();
    }
}

void CharacterInfo::ShowHelmet() {
    if (const ColorCha* colors = HeroColors(); colors && character) {
        character->showHelmet = !colors->isHideHelmet;
        InitCharacter();
    }
}

void CharacterInfo::SetHairColor(platform::Color32 color) {
    if (character) {
        character->hairRenderer().color = color.ToColor();
    }
}

void CharacterInfo::SetEyesColor(platform::Color32 color) {
    if (character) {
        character->eyesRenderer().color = color.ToColor();
    }
}

void CharacterInfo::SetBeardColor(platform::Color32 color) {
    if (character) {
        character->beardRenderer().color = color.ToColor();
    }
}

platform::Color32 CharacterInfo::GetHairColor() {
    if (!character) {
        return {};
    }
    const platform::Color c = character->hairRenderer().color;
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Expressions are filled before rig.Initialize() so that it works with the current face and eye
// colour. The hair and beard colours are set after it, so they hold whatever it does to those
// renderers.
void CharacterInfo::InitCharacter() {
    if (!character) {
        return;
    }
    CharacterRig& rig = *character;
    const ColorCha* colors = HeroColors();
    auto& expressions = rig.expressions;
    if (!expressions.empty()) {
        expressions[0].eyebrows = sprites[0];
        expressions[0].eyes = sprites[1];
        expressions[0].mouth = sprites[2];
    }
    // The third expression takes only the eyebrows and keeps its own eyes and mouth.
    if (expressions.size() > 2) {
        expressions[2].eyebrows = sprites[0];
    }
    if (colors) {
        for (std::size_t i = 0; i < expressions.size() && i < 3; ++i) {
            expressions[i].eyeColor = colors->eyesColor.ToColor();
        }
    }
    rig.Initialize();
    if (colors) {
        rig.hairRenderer().color = colors->hairColor.ToColor();
        rig.beardRenderer().color = colors->beardColor.ToColor();
    }
}

void CharacterInfo::SetCharacterWeaponType(platform::WeaponType kind) {
    if (character) {
        character->weaponType = kind;
        // Setting the kind changes only a field; the rebuild makes the rig take it up.
        InitCharacter();
    }
}
