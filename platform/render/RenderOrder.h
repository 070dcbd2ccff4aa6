#pragma once

#include <vector>

namespace platform {

class Canvas;
class Scene;
class SpriteRenderer;

// One thing the world or the screen draws as a whole: a sprite renderer or a canvas.
struct RenderUnit {
    SpriteRenderer* renderer = nullptr;
    Canvas* canvas = nullptr;
};

// The scene's renderers and canvases in draw order, back to front (the rule is in Canvas.h).
class RenderOrder {
public:
    static std::vector<RenderUnit> Collect(const Scene& scene);
};

}  // namespace platform
