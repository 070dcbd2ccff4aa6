#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DataBase/ItemType.h"
#include "DataBase/SpriteRef.h"
#include "Static/AttributeType.h"
#include "platform/core/Component.h"

// What an Item needs from the managers of its scene, which sit above the records. The scene
// builder makes one whole (`SceneItemContext`) and hands it to the managers that build items;
// every item built in the scene keeps a handle to it, so items of another scene never reach
// these managers.
class ItemContext : public platform::Component {
public:
    // The inventory's item table (item_Dic): the row of an id, or null.
    virtual std::shared_ptr<const ItemType> FindItemType(std::int32_t id) const = 0;
    // The first icon of the rig's icon collection whose name equals `name`, whose id text
    // contains `idPart` and whose path contains "/Icons/".
    virtual SpriteRef FindRigIcon(const std::string& name, const std::string& idPart) const = 0;
    // A sprite by resource path, or null.
    virtual SpriteRef LoadSprite(const std::string& path) const = 0;
    // The power worth of one attribute value, weighed by the hero's current totals.
    virtual std::int64_t PowerValueCal(AttributeType type, float value) const = 0;
};
