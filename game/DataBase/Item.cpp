/*
 * Gives an item its icon, power and decompose list from its database row and its save. The
 * constructor parses the kind and finds the icon; for equipment it also computes the power and
 * then builds the materials it breaks down into, as further Items made as previews. Icons, power
 * values and material rows come through the ItemContext, and equipment without one has power 0 and
 * an empty list. CompareTo uses the stored power, so PowerCal must run again after the saved
 * attributes change.
 */
#include "DataBase/Item.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "DataBase/IdRange.h"
#include "DataBase/TextSyntax.h"
#include "Static/ContentError.h"
#include "Static/ItemEnum.h"
#include "Static/Saturating.h"

namespace {

// The larger value goes first: 7 against 3 gives -1. For flags, true comes before false.
template <typename T>
int Descending(const T& mine, const T& theirs) {
    if (mine == theirs) {
        return 0;
    }
    return mine > theirs ? -1 : 1;
}

// Types and values pair up by position and the surplus is ignored: three types with two values add
// up two powers. The sum saturates instead of overflowing.
std::int64_t PowerOf(const ItemContext& context, const std::vector<AttributeType>& types,
                     const std::vector<float>& values) {
    std::int64_t power = 0;
    // Saved arrays keep whatever lengths they were saved with.
    const std::size_t count = std::min(types.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        power = SaturatingAdd(power, context.PowerValueCal(types[i], values[i]));
    }
    return power;
}

}  // namespace

Item::Item(platform::Ref<const ItemContext> context, std::shared_ptr<const ItemType> itemType,
           std::shared_ptr<ItemSave> itemSave)
    : Item(std::move(context), std::move(itemType), std::move(itemSave), Purpose::Owned) {}

Item::Item(platform::Ref<const ItemContext> items, std::shared_ptr<const ItemType> type,
           std::shared_ptr<ItemSave> save, Purpose purpose)
    : itemType(std::move(type)), itemSave(std::move(save)), context(std::move(items)) {
    if (!itemType || !itemSave) {
        throw std::invalid_argument("an item needs its row and its save");
    }
    const std::string row = std::to_string(itemType->ID);
    appearanceEnum = ContentError::ReadAt("ItemDB", itemType->ID, "AppearanceType", [&] {
        return ParseAppearanceEnum(itemType->AppearanceType);
    });
    if (itemType->Type == static_cast<std::int32_t>(ItemEnum::Equipment)) {
        if (appearanceEnum == AppearanceEnum::None) {
            throw ContentError("ItemDB", row, "AppearanceType", "equipment must name its kind");
        }
        if (context) {
            icon = context->FindRigIcon(itemType->Path, IconCategory());
        }
        PowerCal();
        // A preview is never decomposed; building its list could also loop on a Price that
        // names its own row.
        if (purpose == Purpose::Owned) {
            DecomposeItemListInit();
        }
    } else if (itemType->Type == static_cast<std::int32_t>(ItemEnum::NormalItem)) {
        if (context) {
            icon = context->LoadSprite("Icon/Item/" + itemType->Path);
        }
    }
}

// A staff is looked up among the one-handed melee icons; kinds without a case of their own use
// their enum name between dots.
std::string Item::IconCategory() const {
    switch (appearanceEnum) {
        case AppearanceEnum::Melee1H:
        case AppearanceEnum::Staff:
            return ".MeleeWeapon1H.";
        case AppearanceEnum::Melee2H:
            return ".MeleeWeapon2H.";
        default:
            return "." + AppearanceEnumName(appearanceEnum) + ".";
    }
}

void Item::PowerCal() {
    if (!context) {
        power = 0;
        return;
    }
    power = SaturatingAdd(
        PowerOf(*context, itemSave->MainAttributeTypes, itemSave->MainAttributeValues),
        PowerOf(*context, itemSave->AttributeType_Arr, itemSave->AttributeValue_Arr));
}

void Item::DecomposeItemListInit() {
    const auto entries = ContentError::ReadAt(
        "ItemDB", itemType->ID, "Price", [&] { return TextSyntax::ParsePrice(itemType->Price); });
    for (const TextSyntax::PriceEntry& entry : entries) {
        // Ids outside the item span, and below those without a row, are skipped, so the remaining
        // entries still make it into the list.
        if (!IdRange::items.Holds(entry.id) || !context) {
            continue;
        }
        auto material = context->FindItemType(entry.id);
        if (!material) {
            continue;
        }
        auto save = std::make_shared<ItemSave>(entry.id, entry.count, 0, false, false);
        decomposeItem_List.push_back(std::shared_ptr<Item>(
            new Item(context, std::move(material), std::move(save), Purpose::Preview)));
    }
}

// The first key that differs decides: equipment (1) precedes normal items (0), then equipped
// pieces, then higher power. The result is 0 only when all seven keys are equal.
int Item::CompareTo(const Item& other) const {
    const ItemSave& mine = *itemSave;
    const ItemSave& theirs = *other.itemSave;
    for (const int order :
         {Descending(itemType->Type, other.itemType->Type),
          Descending(mine.isEquiped, theirs.isEquiped), Descending(power, other.power),
          Descending(mine.Level, theirs.Level), Descending(mine.ID, theirs.ID),
          Descending(mine.isNew, theirs.isNew), Descending(mine.Count, theirs.Count)}) {
        if (order != 0) {
            return order;
        }
    }
    return 0;
}
