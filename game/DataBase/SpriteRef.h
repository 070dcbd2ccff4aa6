#pragma once

#include <memory>

namespace platform {
class Sprite;
}

// An icon or picture of a record; empty when the art has none.
using SpriteRef = std::shared_ptr<platform::Sprite>;
