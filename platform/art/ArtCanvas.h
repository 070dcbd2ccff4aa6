#pragma once

#include <vector>

#include "platform/art/ArtPaint.h"
#include "platform/art/ArtPath.h"
#include "platform/art/ArtTransform.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace platform {

// A transparent RGBA picture that vector shapes are painted onto with anti-aliased edges
// (non-zero winding, four sub-rows per pixel with exact horizontal coverage).
class ArtCanvas {
public:
    ArtCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(const ArtPath& path, const ArtPaint& paint, const ArtTransform& transform = {},
              float opacity = 1);
    // Round joins and caps; `width` is in the path's own units, scaled by the transform.
    void Stroke(const ArtPath& path, float width, const ArtPaint& paint,
                const ArtTransform& transform = {}, float opacity = 1);

    // Later paint lands only inside the path (and inside every clip pushed before it).
    void PushClip(const ArtPath& path, const ArtTransform& transform = {});
    void PopClip();

    // A band of `color` `width` pixels wide around everything painted so far, drawn behind it:
    // the dark outline that holds a picture together at small size.
    void OutlineBehind(float width, Color color);

    // Straight-alpha colour of a pixel.
    Color PixelAt(int x, int y) const;
    PixelImage ToImage() const;

private:
    // Coverage per pixel; only rows top..bottom (exclusive) and columns left..right hold any.
    struct Mask {
        std::vector<float> values;
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    Mask Coverage(const std::vector<ArtPath::Polyline>& contours) const;
    void Composite(const Mask& coverage, const ArtPaint& paint, float opacity);

    int width_;
    int height_;
    std::vector<Color> pixels_;  // premultiplied
    std::vector<Mask> clips_;
};

}  // namespace platform
