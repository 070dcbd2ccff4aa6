/*
 * Holds a sprite's measurements and makes its pixels on demand with the painter given at
 * construction.
 */
#include "platform/render/Sprite.h"

#include <utility>

namespace platform {

Sprite::Sprite(std::string name, Vector2 sizeInPixels, Painter painter, Vector2 pivot,
               float pixelsPerUnit)
    : name_(std::move(name)),
      size_(sizeInPixels),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      painter_(std::move(painter)) {}

const PixelImage& Sprite::Pixels() const {
    // Threads arriving together wait for one run. If the painter throws, the next call tries
    // again; an empty painter leaves a 0 x 0 image.
    std::call_once(paintOnce_, [this] {
        if (painter_) {
            pixels_ = painter_();
        }
        painted_ = true;
    });
    return pixels_;
}

}  // namespace platform
