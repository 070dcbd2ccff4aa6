#pragma once

#include <string>
#include <string_view>

#include "platform/art/ArtLibrary.h"
#include "platform/rig/IconCollection.h"
#include "platform/rig/SpriteCollection.h"

namespace platform {

// The character rig's wardrobe from the art definitions. Picture names say where each goes:
//   "Character/<Kind>/<Name>"            one sprite of that kind (Helmet, Hair, MeleeWeapon1H ...)
//   "Character/Armor/<Set>/<0..11>"      the 12 armour-list entries of a set
//   "Character/Bow/<Name>/<0..2>"        arrow, bow and string
//   "Character/Icons/<Marker>/<Name>"    an icon named <Name> with the id
//   "Character.<Marker>.<Name>" "Character/Icons/None"               the icon of an empty choice
// where <Kind> is a SpriteCollection kind name and <Marker> one too or an armour piece kind
// (Vest, Pauldrons, Gloves, Belt, Boots).
class CharacterArt {
public:
    static constexpr std::string_view kPrefix = "Character/";
    static constexpr std::string_view kIconPrefix = "Character/Icons/";

    // Adds every character sprite and icon of `library` to the collections, in name order.
    static void BuildCollections(const ArtLibrary& library, SpriteCollection& sprites,
                                 IconCollection& icons);
    // The same from the shipped definitions.
    static void BuildCollections(SpriteCollection& sprites, IconCollection& icons);

    static std::string IconId(std::string_view marker, std::string_view name);
};

}  // namespace platform
