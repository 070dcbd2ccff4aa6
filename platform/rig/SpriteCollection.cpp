/*
 * Keeps one list of sprite entries per kind, indexed by the enum's value, and searches it from
 * front to back. The lookups hand out pointers into those lists, so adding to the same kind or
 * clearing can leave them dangling. FindPart sits on top: it translates an appearance part's kind
 * name into a sprite kind and an icon marker, then relies on Find.
 */
#include "platform/rig/SpriteCollection.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Must follow the order of SpriteKind, since KindName indexes it by value and KindFromName casts
// the position back. "Bow" is at 5, as SpriteKind::Bow is. Too few names would still compile and
// leave empty ones at the end.
constexpr std::array<std::string_view, kSpriteKindCount> kKindNames = {
    "Helmet", "Armor", "Shield",  "MeleeWeapon1H", "MeleeWeapon2H", "Bow",
    "Cape",   "Hair",  "Beard",   "Eyebrows",      "Eyes",          "Ears",
    "Mouth",  "Mask",  "Glasses", "Head",          "Earrings",
};

bool IsArmorPiece(std::string_view partKind) {
    return partKind == "Vest" || partKind == "Pauldrons" || partKind == "Gloves" ||
           partKind == "Belt" || partKind == "Boots";
}

std::string Marker(std::string_view kind) {
    return "." + std::string(kind) + ".";
}

}  // namespace

void SpriteCollection::Add(SpriteKind kind, SpriteEntry entry) {
    entries_[static_cast<std::size_t>(kind)].push_back(std::move(entry));
}

void SpriteCollection::Clear() {
    for (auto& list : entries_) {
        list.clear();
    }
}

const std::vector<SpriteEntry>& SpriteCollection::Entries(SpriteKind kind) const {
    return entries_[static_cast<std::size_t>(kind)];
}

const SpriteEntry* SpriteCollection::Find(SpriteKind kind, std::string_view name) const {
    const auto& list = Entries(kind);
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const SpriteEntry& entry) { return entry.name == name; });
    return found == list.end() ? nullptr : &*found;
}

const SpriteEntry* SpriteCollection::FindBySprite(SpriteKind kind, const Sprite* sprite) const {
    // Without this, a null would match the first entry that has no sprite.
    if (!sprite) {
        return nullptr;
    }
    const auto& list = Entries(kind);
    auto found = std::find_if(list.begin(), list.end(), [&](const SpriteEntry& entry) {
        return entry.sprite.get() == sprite;
    });
    return found == list.end() ? nullptr : &*found;
}

const SpriteEntry* SpriteCollection::FindBySprites(
    SpriteKind kind, const std::vector<std::shared_ptr<const Sprite>>& sprites) const {
    // Entries of kinds that use a single sprite have an empty list, so an empty search would match
    // the first of them.
    if (sprites.empty()) {
        return nullptr;
    }
    const auto& list = Entries(kind);
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const SpriteEntry& entry) { return entry.sprites == sprites; });
    return found == list.end() ? nullptr : &*found;
}

std::optional<SpritePartMatch> SpriteCollection::FindPart(std::string_view partKind,
                                                          std::string_view name) const {
    auto match = [&](SpriteKind kind, std::string marker) -> std::optional<SpritePartMatch> {
        if (const SpriteEntry* entry = Find(kind, name)) {
            return SpritePartMatch{entry, kind, std::move(marker)};
        }
        return std::nullopt;
    };
    if (partKind == "Melee1H") {
        return match(SpriteKind::MeleeWeapon1H, ".MeleeWeapon1H.");
    }
    if (partKind == "Melee2H") {
        return match(SpriteKind::MeleeWeapon2H, ".MeleeWeapon2H.");
    }
    if (partKind == "Staff") {
        // A name present in both weapon lists resolves to the one-handed entry, and the returned
        // kind and marker tell the caller which list it came from.
        if (auto oneHanded = match(SpriteKind::MeleeWeapon1H, ".MeleeWeapon1H.")) {
            return oneHanded;
        }
        return match(SpriteKind::MeleeWeapon2H, ".MeleeWeapon2H.");
    }
    // Pieces share the entry of their whole set; only the marker tells them apart. A "Vest" is
    // looked up among the armour and gets ".Vest.".
    if (IsArmorPiece(partKind)) {
        return match(SpriteKind::Armor, Marker(partKind));
    }
    // The two melee kinds are refused under their sprite-kind names; as part kinds they are called
    // "Melee1H" and "Melee2H", handled above.
    if (auto kind = KindFromName(partKind);
        kind && *kind != SpriteKind::MeleeWeapon1H && *kind != SpriteKind::MeleeWeapon2H) {
        return match(*kind, Marker(partKind));
    }
    return std::nullopt;
}

std::string_view SpriteCollection::KindName(SpriteKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

// The match is exact and case-sensitive.
std::optional<SpriteKind> SpriteCollection::KindFromName(std::string_view name) {
    auto found = std::find(kKindNames.begin(), kKindNames.end(), name);
    if (found == kKindNames.end()) {
        return std::nullopt;
    }
    return static_cast<SpriteKind>(found - kKindNames.begin());
}

}  // namespace platform
