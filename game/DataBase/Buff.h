/*
 * Joins a shared, read-only buff kind with its own state and icon.
 */
#pragma once

#include <memory>

#include "DataBase/BuffSave.h"
#include "DataBase/BuffType.h"
#include "DataBase/SpriteRef.h"

class Buff {
public:
    std::shared_ptr<const BuffType> buffType;
    BuffSave buffSave;
    SpriteRef icon;
};
