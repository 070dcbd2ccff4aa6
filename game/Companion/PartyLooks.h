#pragma once

#include <cstddef>
#include <string>

#include "platform/core/GameObject.h"

class Companion;
struct CompanionType;

namespace platform {
class CharacterRig;
class SpriteCollection;
}  // namespace platform

// Dresses the battle fighters of the party in their companions' looks. The companion screen
// does this at its start; until that screen exists this behaviour does it from the screens'
// start slot, after the battle has found its fighters.
class PartyLooks : public platform::Behaviour {
public:
    // Where a companion's look text lives, by its Path.
    static std::string LookPath(const Companion& companion);
    // Staff wielders fight with the one-handed firearm kind, which has the staff's reach.
    static bool IsStaff(const CompanionType& type);
    // Every party companion's look onto the fighter of its slot. The party itself is the one
    // CompanionManager rebuilt from the save.
    static void Apply();
    // The look onto the fighter whose CharacterInfo id is slot + 1. A look that cannot be read
    // is reported and the fighter fights in the plain look instead.
    static void LoadOnFighter(const Companion& companion, std::size_t slot);
    // The first part of each kind the wardrobe has: a look that never fails to load.
    static void PutPlainLook(platform::CharacterRig& rig,
                             const platform::SpriteCollection& sprites);

protected:
    void Start() override;
};
