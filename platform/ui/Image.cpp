/*
 * Turns an image into at most one draw command, a sprite or a plain fill. The destination is
 * settled first, shrunk to the sprite's proportions if asked, and a filled image then adds a clip
 * computed from that destination. Images with no alpha or no filled part add nothing to the list.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

PixelRect FitInside(const PixelRect& rect, Vector2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.w <= 0 || rect.h <= 0) {
        return rect;
    }
    // The tighter axis decides: a 200x100 sprite in a 100x100 rectangle scales by 0.5 to 100x50
    // and is moved down by 25.
    const float scale = std::min(rect.w / spriteSize.x, rect.h / spriteSize.y);
    const float w = spriteSize.x * scale;
    const float h = spriteSize.y * scale;
    return {rect.x + (rect.w - w) / 2, rect.y + (rect.h - h) / 2, w, h};
}

// The filled part of `rect`; window y runs down, so "from the bottom" starts at its end.
PixelRect FilledPart(const PixelRect& rect, float amount, Image::FillMethod method,
                     Image::FillOrigin origin) {
    PixelRect part = rect;
    const bool fromEnd = origin == Image::FillOrigin::End;
    if (method == Image::FillMethod::Horizontal) {
        part.w = rect.w * amount;
        if (fromEnd) {
            part.x = rect.x + rect.w - part.w;
        }
    } else {
        // For y 10, height 100 and amount 0.25, Start gives the strip from y 85 to 110 and End the
        // one from 10 to 35.
        part.h = rect.h * amount;
        if (!fromEnd) {
            part.y = rect.y + rect.h - part.h;
        }
    }
    return part;
}

}  // namespace

void Image::AppendTo(DrawList& list, const PixelRect& rect, float alpha,
                     float /*pixelScale*/) const {
    Color shown = drawColor();
    shown.a *= alpha;
    // NaN is tested separately because std::clamp would let it through, and it would also pass the
    // `amount <= 0` check below.
    const float amount = type != Type::Filled     ? 1.0f
                         : std::isnan(fillAmount) ? 0.0f
                                                  : std::clamp(fillAmount, 0.0f, 1.0f);
    if (shown.a <= 0 || amount <= 0) {
        return;
    }
    DrawCommand command;
    command.kind = sprite ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Fill;
    command.dest = sprite && preserveAspect ? FitInside(rect, sprite->size()) : rect;
    command.color = shown;
    command.sprite = sprite;
    if (type == Type::Filled) {
        // Uses command.dest, not rect, so half a bar means half of the fitted sprite rather than
        // half of the space around it.
        command.clip = FilledPart(command.dest, amount, fillMethod, fillOrigin);
    }
    list.push_back(std::move(command));
}

}  // namespace platform
