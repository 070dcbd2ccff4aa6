#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace platform {

// Draws a sprite in the world at its object's position, rotation and lossy scale, its size
// Sprite::worldSize() times that scale. A negative scale mirrors it like flipX/flipY.
// Draw order: see Canvas.h.
class SpriteRenderer : public Behaviour {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

}  // namespace platform
