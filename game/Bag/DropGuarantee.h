#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Character/CharacterEquipmet.h"
#include "platform/core/Object.h"

class Adventure;
class BagManager;
class Item;

// Protection against a dry spell of drops. The idle stage's pieces come as its rewards roll
// them, and every place the hero wears a piece in counts them; once `dryDrops` pieces in a row
// were no upgrade for a place, the stage gives one piece more for it, the guaranteed one: pieces
// of the kind worn there are rolled at the stage's level as any drop is, and the one that adds
// the most power comes.
class DropGuarantee {
public:
    using Counts = std::array<std::int32_t, CharacterEquipmet::slotCount>;

    static constexpr std::int32_t dryDrops = 30;
    static constexpr int rollsPerPiece = 20;

    // By place of CharacterEquipmet, kept in the save. A count at dryDrops or above (an older
    // rule's) ends its dry spell with the next piece that is no upgrade.
    Counts dropsWithoutUpgrade{};
    // What the hero wears; handed over by the builder. Without it nothing is counted.
    platform::Ref<CharacterEquipmet> hero;

    // Counts one of the idle stage's pieces. Returns the places whose dry spell it ended; their
    // counts start again. A place the hero leaves empty does not count.
    std::vector<int> Count(const Item& piece);
    // Pieces still to come before the next guaranteed one, for the place nearest to it: 1 to
    // dryDrops.
    std::int32_t DropsLeft() const;
    // The guaranteed piece for a place the hero wears a piece in, rolled and not yet in the bag;
    // null for an empty place.
    std::shared_ptr<Item> Roll(int place, const Adventure& stage, const BagManager& bag) const;
};
