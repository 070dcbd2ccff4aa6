/*
 * Multiplies a graphic's colour by its selectable's current tint, channel by channel.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Selectable.h"

namespace platform {

Color Graphic::drawColor() const {
    const Selectable* tinter = tintedBy_.get();
    // The link can be out of date: a selectable that now targets another graphic no longer tints
    // this one.
    if (!tinter || tinter->ResolvedTargetGraphic() != this) {
        return color;
    }
    const Color tint = tinter->CurrentTint();
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace platform
