/*
 * Lets items be built and weighed without running managers by passing each ItemContext query on to
 * a function that a test may set. The function is looked up at every query, so replacing one also
 * affects items already built on this context.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DataBase/ItemContext.h"

// Managers as a test wants them: each answer is a function the test sets, and one left unset
// answers nothing.
class FakeItemContext : public ItemContext {
public:
    std::function<std::shared_ptr<const ItemType>(std::int32_t id)> findItemType;
    std::function<SpriteRef(const std::string& name, const std::string& idPart)> findRigIcon;
    std::function<SpriteRef(const std::string& path)> loadSprite;
    std::function<std::int64_t(AttributeType type, float value)> powerValueCal;

    std::shared_ptr<const ItemType> FindItemType(std::int32_t id) const override {
        // Calling an empty std::function throws, so each override tests it first and falls back to
        // null, or to zero for the power.
        return findItemType ? findItemType(id) : nullptr;
    }
    SpriteRef FindRigIcon(const std::string& name, const std::string& idPart) const override {
        return findRigIcon ? findRigIcon(name, idPart) : nullptr;
    }
    SpriteRef LoadSprite(const std::string& path) const override {
        return loadSprite ? loadSprite(path) : nullptr;
    }
    std::int64_t PowerValueCal(AttributeType type, float value) const override {
        return powerValueCal ? powerValueCal(type, value) : 0;
    }
};
