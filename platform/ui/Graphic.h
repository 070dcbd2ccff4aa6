#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/render/Color.h"
#include "platform/render/DrawCommand.h"

namespace platform {

class Selectable;

// Something a canvas draws in its object's rectangle. A raycast target catches the pointer
// even where it is transparent (a dimming layer blocks the screen below it).
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The colour drawn: `color` tinted by the selectable that uses this graphic as its target
    // or greys it with itself.
    Color drawColor() const;

    // Adds this graphic's commands for its rectangle in window pixels. `alpha` comes from the
    // CanvasGroups above it, `pixelScale` is window pixels per reference pixel.
    virtual void AppendTo(DrawList& list, const PixelRect& rect, float alpha,
                          float pixelScale) const = 0;

private:
    friend class Selectable;
    Ref<Selectable> tintedBy_;
};

}  // namespace platform
