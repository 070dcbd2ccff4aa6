#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DataBase/ItemType.h"
#include "DataBase/SpriteRef.h"
#include "Static/AttributeType.h"
#include "platform/core/Component.h"

// What an Item needs from the managers of its scene. The scene builder hands it to the managers,
// which fill it in when they wake; every item built in the scene keeps a handle to it, so items
// of another scene never reach these managers. An empty function, or one whose manager is gone,
// answers nothing: no rows are found, no icons, and power is 0.
class ItemContext : public platform::Component {
public:
    // The inventory's item table (item_Dic): the row of an id, or null.
    std::function<std::shared_ptr<const ItemType>(std::int32_t id)> findItemType;
    // The first icon of the rig's icon collection whose name equals `name`, whose id text
    // contains `idPart` and whose path contains "/Icons/".
    std::function<SpriteRef(const std::string& name, const std::string& idPart)> findRigIcon;
    // A sprite by resource path, or null.
    std::function<SpriteRef(const std::string& path)> loadSprite;
    // The power worth of one attribute value, weighed by the hero's current totals.
    std::function<std::int64_t(AttributeType type, float value)> powerValueCal;
};
