#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/art/ArtCanvas.h"
#include "platform/art/ArtPicture.h"

namespace platform {

class ArtLibrary;

// Walks a picture's shapes onto a canvas, resolving palette colours and pictures used inside
// it. Without a canvas it only resolves, measures and reports what is wrong.
class ArtPainter {
public:
    explicit ArtPainter(const ArtLibrary& library) : library_(library) {}

    // Paints (or, with no canvas, checks) `picture` mapped by `transform`, in `palette` when
    // given, else its own.
    void Draw(ArtCanvas* canvas, const ArtPicture& picture, const ArtTransform& transform,
              const std::string& palette = {});

    // The box (top left, size) the picture's shapes cover in its own units, strokes included.
    std::pair<Vector2, Vector2> Bounds(const ArtPicture& picture);

private:
    struct Context {
        ArtCanvas* canvas;
        const ArtPicture* picture;
        const ArtPalette* palette;
        std::string paletteName;
        ArtTransform transform;
        int depth;
    };

    void Walk(const ArtShape& shape, const Context& context);
    void DrawOutline(const ArtShape& shape, const Context& context);
    void DrawUse(const ArtShape& shape, const Context& context, const ArtTransform& transform);
    Context WithPalette(const Context& context, const std::string& palette,
                        const ArtShape& shape) const;
    Color Resolve(const std::string& color, const ArtShape& shape, const Context& context) const;
    ArtPaint Paint(const ArtFill& fill, const ArtShape& shape, const Context& context) const;
    [[noreturn]] void Fail(const ArtShape& shape, const Context& context,
                           const std::string& problem) const;
    void Measure(const ArtPath& path, const ArtTransform& transform, float margin);

    const ArtLibrary& library_;
    bool measuring_ = false;
    Vector2 low_;
    Vector2 high_;
};

}  // namespace platform
