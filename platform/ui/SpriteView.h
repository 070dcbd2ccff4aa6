#pragma once

#include "platform/render/Color.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Shows the sprite renderers below its object inside its rectangle, as the world camera would
// draw them: a character rig standing on a screen. Renderers inside a screen canvas are drawn
// only through such a view (see RenderOrder), in their sorting order, hierarchy order on ties.
class SpriteView : public Graphic {
public:
    // World units the rectangle's height shows.
    float unitsHigh = 2.5f;
    // Where the object's own origin sits in the rectangle, 0..1 from the lower left.
    Vector2 origin{0.5f, 0.1f};

    SpriteView() { raycastTarget = false; }

    void AppendTo(DrawList& list, const PixelRect& rect, float alpha,
                  float pixelScale) const override;
};

}  // namespace platform
