/*
 * Answers item queries by passing each one to the manager that can resolve it, with null or 0
 * while that reference is empty. Sprite loading goes straight to Resources and so needs no
 * manager.
 */
#include "Bag/SceneItemContext.h"

#include "Bag/Appearance/AppearanceManager.h"
#include "Bag/BagManager.h"
#include "Managers/PowerManager.h"
#include "platform/resources/Resources.h"

std::shared_ptr<const ItemType> SceneItemContext::FindItemType(std::int32_t id) const {
    return bag ? bag->FindRow(id) : nullptr;
}

SpriteRef SceneItemContext::FindRigIcon(const std::string& name, const std::string& idPart) const {
    return appearances ? appearances->FindItemIcon(name, idPart) : nullptr;
}

SpriteRef SceneItemContext::LoadSprite(const std::string& path) const {
    return platform::Resources::LoadSprite(path);
}

std::int64_t SceneItemContext::PowerValueCal(AttributeType type, float value) const {
    return power ? power->PowerValueCal(type, value) : 0;
}
