#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// A slot picture. `id` carries the kind between dots (".Helmet.", ".MeleeWeapon1H.", ".Vest."),
// `path` tells icons ("/Icons/") from other pictures of the same name.
struct IconEntry {
    std::string name;
    std::string id;
    std::string path;
    std::shared_ptr<const Sprite> sprite;
};

class IconCollection {
public:
    static constexpr std::string_view kNoneName = "None";
    static constexpr std::string_view kIconsFolder = "/Icons/";

    void Add(IconEntry entry);
    void Clear();
    const std::vector<IconEntry>& entries() const { return entries_; }

    // The first entry with this name whose id contains `idPart` and whose path contains
    // `pathPart`; null if none.
    const IconEntry* Find(std::string_view name, std::string_view idPart,
                          std::string_view pathPart = kIconsFolder) const;
    // The first entry named "None": the picture of an empty choice.
    const IconEntry* FindNone() const;
    // The icon of an appearance part: "None" gives the None entry, any other name the icon
    // whose id carries `marker`.
    const IconEntry* FindPart(std::string_view name, std::string_view marker) const;
    // The icon of an armour piece ("Vest", "Pauldrons", "Gloves", "Belt", "Boots") of a set.
    const IconEntry* FindArmorPiece(std::string_view setName, std::string_view pieceKind) const;
    // The icon of an equipment item of kind `equipmentKind` ("Melee1H", "Staff", "Helmet" ...).
    const IconEntry* FindEquipment(std::string_view name, std::string_view equipmentKind) const;

    // "." + kind + ".", with staffs and one-handed weapons as ".MeleeWeapon1H." and two-handed
    // weapons as ".MeleeWeapon2H.".
    static std::string EquipmentMarker(std::string_view equipmentKind);
    static std::string KindMarker(std::string_view kind);

private:
    std::vector<IconEntry> entries_;
};

}  // namespace platform
