/*
 * Works out the colour to draw: the graphic's own, or the linked selectable's tint of it.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Selectable.h"

namespace platform {

Color Graphic::drawColor() const {
    const Selectable* tinter = tintedBy_.get();
    return tinter ? tinter->Tinted(*this, color) : color;
}

}  // namespace platform
