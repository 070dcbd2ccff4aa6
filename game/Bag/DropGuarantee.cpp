/*
 * Weighs each dropped piece against the worn pieces it would replace, and from that keeps one
 * counter per equipment place. Count advances the counters and names the places whose run is
 * complete; Roll builds the piece for one such place and leaves the counters alone. Both measure
 * gain through WhatItTakesOff, so an upgrade means the same in each.
 */
#include "Bag/DropGuarantee.h"

#include <algorithm>

#include "Bag/BagManager.h"
#include "DataBase/Adventure.h"
#include "DataBase/TextSyntax.h"
#include "Static/ItemEnum.h"

namespace {

bool IsEquipment(const ItemType& row) {
    return row.Type == static_cast<std::int32_t>(ItemEnum::Equipment);
}

// What putting a piece on would take off, its worth weighed by the hero's totals of now as the
// new piece's was.
struct TakenOff {
    std::vector<std::shared_ptr<Item>> pieces;
    std::int64_t power = 0;
};

// PowerCal runs before power is read and works on the worn items themselves, so this call touches
// shared items although the hero is const. With nothing to take off the sum stays 0.
TakenOff WhatItTakesOff(const Item& piece, const CharacterEquipmet& hero) {
    TakenOff off{hero.WouldTakeOff(piece)};
    for (const auto& worn : off.pieces) {
        worn->PowerCal();
        off.power += worn->power;
    }
    return off;
}

// The highest quality of the equipment the stage drops.
std::int32_t StageQuality(const Adventure& stage, const BagManager& bag) {
    using Kind = TextSyntax::RewardEntry::Kind;
    // A stage without equipment among its rewards yields 0, and RowLike then looks for a row whose
    // Status is 0.
    std::int32_t quality = 0;
    for (const auto& entry : TextSyntax::ParseRewards(stage.adventureType->Value)) {
        const auto row = bag.GetItemDic().find(entry.id);
        // The end test must stand before the dereference: an id without a row is skipped.
        if ((entry.kind == Kind::ItemChance || entry.kind == Kind::ItemCount) &&
            row != bag.GetItemDic().end() && IsEquipment(*row->second)) {
            quality = std::max(quality, row->second->Status);
        }
    }
    return quality;
}

// The row of the worn piece's kind in the stage's quality, or the worn piece's own when the
// content has no such row.
std::shared_ptr<const ItemType> RowLike(const Item& worn, const Adventure& stage,
                                        const BagManager& bag) {
    const std::int32_t quality = StageQuality(stage, bag);
    for (const auto& [id, row] : bag.GetItemDic()) {
        if (IsEquipment(*row) && row->AppearanceType == worn.itemType->AppearanceType &&
            row->Status == quality) {
            return row;
        }
    }
    return worn.itemType;
}

}  // namespace

std::vector<int> DropGuarantee::Count(const Item& piece) {
    if (!hero) {
        return {};
    }
    const TakenOff off = WhatItTakesOff(piece, *hero);
    // Equal power is no upgrade: 120 against 120 still lengthens the dry spell.
    const bool stronger = piece.power > off.power;
    std::vector<int> ended;
    for (int place = 0; place < CharacterEquipmet::slotCount; ++place) {
        auto& count = dropsWithoutUpgrade[static_cast<std::size_t>(place)];
        const auto& worn = hero->equipmeints[static_cast<std::size_t>(place)];
        // A stronger piece resets just the places whose worn piece it would displace; for the
        // other filled places it counts as a dry drop.
        if (!worn || (stronger && std::ranges::find(off.pieces, worn) != off.pieces.end())) {
            count = 0;
            continue;
        }
        // The clamp comes before the increment: 12 becomes 13, while a stored 45 becomes 29 and
        // then 30, which ends the spell.
        count = std::min(count, dryDrops - 1) + 1;
        if (count == dryDrops) {
            count = 0;
            ended.push_back(place);
        }
    }
    return ended;
}

std::int32_t DropGuarantee::DropsLeft() const {
    std::int32_t left = dryDrops;
    for (int place = 0; hero && place < CharacterEquipmet::slotCount; ++place) {
        if (hero->equipmeints[static_cast<std::size_t>(place)]) {
            // With counts of 12 and 27 the places have 18 and 3 drops left, so 3 is kept.
            left = std::min(left, dryDrops - dropsWithoutUpgrade[static_cast<std::size_t>(place)]);
        }
    }
    // A stored count of 45 would give -15; the floor turns it into 1.
    return std::max(1, left);
}

std::shared_ptr<Item> DropGuarantee::Roll(int place, const Adventure& stage,
                                          const BagManager& bag) const {
    const auto worn = hero ? hero->GetEquip(place) : nullptr;
    if (!worn) {
        return nullptr;
    }
    const auto row = RowLike(*worn, stage, bag);
    const ItemSave model(row->ID, 1, stage.adventureType->EquipLevel, false, true);
    std::shared_ptr<Item> best;
    std::int64_t bestGain = 0;
    for (int roll = 0; roll < rollsPerPiece; ++roll) {
        auto piece = bag.RollPiece(row, model);
        const std::int64_t gain = piece->power - WhatItTakesOff(*piece, *hero).power;
        // The first roll is taken whatever its gain, so a piece comes back even if every roll is
        // weaker: gains of -8, -3 and -5 keep the -3. On a tie the earlier roll stays.
        if (!best || gain > bestGain) {
            best = std::move(piece);
            bestGain = gain;
        }
    }
    return best;
}
