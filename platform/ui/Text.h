#pragma once

#include <string>

#include "platform/render/DrawCommand.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A label. The backend wraps and aligns the string inside the rectangle and caches the
// rendered texture by its content, so setting the same text again costs nothing.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28;  // reference pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    // A band this many reference pixels wide round the glyphs, in `outlineColor`, so that the
    // text reads over any ground; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    void AppendTo(DrawList& list, const PixelRect& rect, float alpha,
                  float pixelScale) const override;
};

}  // namespace platform
