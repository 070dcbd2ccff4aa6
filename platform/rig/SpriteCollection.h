#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// The kinds of sprite the character rig wears. Staffs are one-handed weapons.
enum class SpriteKind {
    Helmet,
    Armor,
    Shield,
    MeleeWeapon1H,
    MeleeWeapon2H,
    Bow,
    Cape,
    Hair,
    Beard,
    Eyebrows,
    Eyes,
    Ears,
    Mouth,
    Mask,
    Glasses,
    Head,
    Earrings,
};

inline constexpr int kSpriteKindCount = 17;

// One wearable look. Armour sets fill `sprites` with the 12 armour-list entries, bows with the
// bow pieces; every other kind has only `sprite`.
struct SpriteEntry {
    std::string name;
    std::shared_ptr<const Sprite> sprite;
    std::vector<std::shared_ptr<const Sprite>> sprites;
};

// Where an appearance part of some kind was found, and the marker its icon id carries.
struct SpritePartMatch {
    const SpriteEntry* entry = nullptr;
    SpriteKind kind = SpriteKind::Helmet;
    std::string iconMarker;  // e.g. ".MeleeWeapon1H."
};

// Every sprite the rig can wear, per kind, in the order they were added.
class SpriteCollection {
public:
    void Add(SpriteKind kind, SpriteEntry entry);
    void Clear();

    const std::vector<SpriteEntry>& Entries(SpriteKind kind) const;
    // The first entry of that kind with this name, or null.
    const SpriteEntry* Find(SpriteKind kind, std::string_view name) const;
    // The entry of the kind holding `sprite`, by identity; null if it is none of them.
    const SpriteEntry* FindBySprite(SpriteKind kind, const Sprite* sprite) const;
    const SpriteEntry* FindBySprites(
        SpriteKind kind, const std::vector<std::shared_ptr<const Sprite>>& sprites) const;

    // Looks an appearance part up by its kind name ("Helmet", "Melee1H", "Staff", "Vest" ...)
    // and sprite name. Staffs are searched among one-handed weapons, then two-handed ones;
    // armour pieces in the armour sets. Nothing for an unknown kind or a missing name.
    std::optional<SpritePartMatch> FindPart(std::string_view partKind, std::string_view name) const;

    static std::string_view KindName(SpriteKind kind);
    static std::optional<SpriteKind> KindFromName(std::string_view name);

private:
    std::array<std::vector<SpriteEntry>, kSpriteKindCount> entries_;
};

}  // namespace platform
