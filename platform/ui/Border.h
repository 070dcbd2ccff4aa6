#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

// The four edges of the rectangle, drawn inside it `thickness` reference pixels wide. An edge
// covers whole window pixels, at least one and the same on every side at any scale, so that a
// frame neither vanishes nor looks uneven in a small window.
class Border : public Graphic {
public:
    float thickness = 2;

    Border() { raycastTarget = false; }

    void AppendTo(DrawList& list, const PixelRect& rect, float alpha,
                  float pixelScale) const override;
};

}  // namespace platform
