#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Vector.h"

namespace platform {

// Straight-alpha RGBA pixels, row by row from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA
};

// A picture to draw. Its pixels are painted on first use only, so headless runs that never
// draw make none.
class Sprite {
public:
    using Painter = std::function<PixelImage()>;

    Sprite(std::string name, Vector2 sizeInPixels, Painter painter, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100);

    const std::string& name() const { return name_; }
    Vector2 size() const { return size_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 worldSize() const { return size_ * (1.0f / pixelsPerUnit_); }

    const PixelImage& Pixels() const;
    bool painted() const { return painted_; }

private:
    std::string name_;
    Vector2 size_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Painter painter_;
    mutable std::once_flag paintOnce_;
    mutable PixelImage pixels_;
    mutable bool painted_ = false;
};

}  // namespace platform
