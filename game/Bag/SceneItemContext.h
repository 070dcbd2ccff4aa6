#pragma once

#include "DataBase/ItemContext.h"
#include "platform/core/Object.h"

class AppearanceManager;
class BagManager;
class PowerManager;

// The game scene's answers to its items, from the managers the scene builder names here. A
// manager that is gone answers nothing: no rows are found, no icons, and power is 0.
class SceneItemContext : public ItemContext {
public:
    platform::Ref<const BagManager> bag;
    platform::Ref<const AppearanceManager> appearances;
    platform::Ref<const PowerManager> power;

    std::shared_ptr<const ItemType> FindItemType(std::int32_t id) const override;
    SpriteRef FindRigIcon(const std::string& name, const std::string& idPart) const override;
    SpriteRef LoadSprite(const std::string& path) const override;
    std::int64_t PowerValueCal(AttributeType type, float value) const override;
};
