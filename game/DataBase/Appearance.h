#pragma once

#include <memory>
#include <vector>

#include "DataBase/AppearanceSave.h"
#include "DataBase/AppearanceType.h"
#include "DataBase/SpriteRef.h"

// A cosmetic part; the pieces of an armour set share the set's save.
class Appearance {
public:
    std::shared_ptr<const AppearanceType> appearanceType;
    std::shared_ptr<AppearanceSave> appearanceSave;
    SpriteRef icon;
    // A one-sprite part uses `sprite`, a multi-sprite part (armour, bow) `sprites`.
    SpriteRef sprite;
    std::vector<SpriteRef> sprites;

    Appearance(std::shared_ptr<const AppearanceType> type, std::shared_ptr<AppearanceSave> save);

    // Unlocked parts first, then ascending ID; negative when this part comes first.
    int CompareTo(const Appearance& other) const;
};
