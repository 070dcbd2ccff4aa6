/*
 * Walks a picture's shape tree and hands each outline to the canvas with its final transform and
 * colours. The state of the walk travels in a Context that is copied and adjusted on the way down,
 * so a group's palette or transform cannot leak to its siblings. The same walk serves three ends:
 * painting with a canvas, checking without one, and measuring, where `measuring_` diverts outlines
 * into the running box `low_`..`high_`. Problems are thrown as ArtError from wherever the walk
 * meets them.
 */
#include "platform/art/ArtPainter.h"

#include <algorithm>
#include <limits>

#include "platform/art/ArtBook.h"
#include "platform/art/ArtError.h"
#include "platform/art/ArtLibrary.h"

namespace platform {

namespace {

// Pictures drawn directly have depth 0 and each use adds one, so twelve nested uses pass and a
// thirteenth is refused.
constexpr int kMaxUseDepth = 12;

// Flips x around a vertical line and leaves y alone: about x = 32, a point at 20 lands on 44.
ArtTransform MirrorAbout(float x) {
    return ArtTransform::About({x, 0}, ArtTransform::Scale({-1, 1}));
}

}  // namespace

// A picture without a palette name is allowed; its shapes can then use hex colours or get a
// palette from a group.
void ArtPainter::Draw(ArtCanvas* canvas, const ArtPicture& picture, const ArtTransform& transform,
                      const std::string& palette) {
    const std::string& name = palette.empty() ? picture.palette : palette;
    const ArtPalette* colours = name.empty() ? nullptr : library_.FindPalette(name);
    if (!name.empty() && !colours) {
        throw ArtError(picture.file + ": picture \"" + picture.name + "\": no palette \"" + name +
                       "\"");
    }
    const Context context{canvas, &picture, colours, name, transform, 0};
    for (const ArtShape& shape : picture.shapes) {
        Walk(shape, context);
    }
}

// The box starts inside out, so the first measured point sets all four sides.
std::pair<Vector2, Vector2> ArtPainter::Bounds(const ArtPicture& picture) {
    const float big = std::numeric_limits<float>::max();
    measuring_ = true;
    low_ = {big, big};
    high_ = {-big, -big};
    Draw(nullptr, picture, {});
    measuring_ = false;
    // Still inside out means that no outline gave a point, so the picture's declared size stands
    // in.
    if (low_.x > high_.x) {
        return {{0, 0}, picture.size};
    }
    return {low_, high_ - low_};
}

void ArtPainter::Walk(const ArtShape& shape, const Context& context) {
    // The shape's own transform applies first, then that of its surroundings.
    const ArtTransform transform = shape.transform.Then(context.transform);
    switch (shape.kind) {
        case ArtShape::Kind::Outline: {
            Context placed = context;
            placed.transform = transform;
            DrawOutline(shape, placed);
            break;
        }
        case ArtShape::Kind::Group: {
            Context inner = WithPalette(context, shape.palette, shape);
            inner.transform = transform;
            // Without a canvas the clip is ignored, so measured bounds include parts that painting
            // would cut off.
            if (shape.clip && context.canvas) {
                context.canvas->PushClip(*shape.clip, shape.clipTransform.Then(transform));
            }
            for (const ArtShape& child : shape.children) {
                Walk(child, inner);
            }
            if (shape.mirrorX) {
                // The mirror line is in the group's own units, hence mirroring before the group's
                // transform.
                inner.transform = MirrorAbout(*shape.mirrorX).Then(transform);
                for (const ArtShape& child : shape.children) {
                    Walk(child, inner);
                }
            }
            // Popped after the mirrored pass, so both halves are cut by the same unmirrored clip.
            // Each push needs this pop, or the clip would affect later shapes.
            if (shape.clip && context.canvas) {
                context.canvas->PopClip();
            }
            break;
        }
        case ArtShape::Kind::Use:
            DrawUse(shape, context, transform);
            break;
    }
}

void ArtPainter::DrawOutline(const ArtShape& shape, const Context& context) {
    // Returns before colours are resolved, so measuring does not trip over an unknown one. Half
    // the stroke width counts because a stroke straddles its path.
    if (measuring_) {
        Measure(shape.path, context.transform, shape.stroke.empty() ? 0 : shape.strokeWidth / 2);
        return;
    }
    // Fill comes before stroke so that the stroke lies on top. Colours are resolved even without a
    // canvas, which is how a check finds unknown names.
    if (!shape.fill.empty()) {
        const ArtPaint paint = Paint(shape.fill, shape, context);
        if (context.canvas) {
            context.canvas->Fill(shape.path, paint, context.transform, shape.opacity);
        }
    }
    if (!shape.stroke.empty()) {
        const ArtPaint paint = ArtPaint::Solid(Resolve(shape.stroke, shape, context));
        if (context.canvas) {
            context.canvas->Stroke(shape.path, shape.strokeWidth, paint, context.transform,
                                   shape.opacity);
        }
    }
}

void ArtPainter::DrawUse(const ArtShape& shape, const Context& context,
                         const ArtTransform& transform) {
    const ArtPicture* used = library_.Find(shape.picture);
    if (!used) {
        Fail(shape, context, "no picture \"" + shape.picture + "\" to use");
    }
    if (context.depth >= kMaxUseDepth) {
        Fail(shape, context, "pictures use each other in a circle (\"" + shape.picture + "\")");
    }
    ArtTransform placed = transform;
    if (shape.fit) {
        // A separate painter, because Bounds overwrites the box and the flag that this one may be
        // using itself.
        ArtPainter measure(library_);
        const auto [corner, size] = measure.Bounds(*used);
        const auto [boxCorner, boxSize] = *shape.fit;
        // The smaller ratio keeps the whole picture inside the box: 40 by 20 in a box of 20 by 20
        // gives min(0.5, 1) = 0.5, thus 20 by 10, centred. The floor of 0.001 avoids dividing by
        // zero for a flat picture.
        const float scale =
            std::min(boxSize.x / std::max(size.x, 1e-3f), boxSize.y / std::max(size.y, 1e-3f));
        const Vector2 centre = corner + size * 0.5f;
        const Vector2 boxCentre = boxCorner + boxSize * 0.5f;
        // The centre must be at the origin when scaling happens, or the scale would shift the
        // picture as well.
        placed = ArtTransform::Translate(centre * -1.0f)
                     .Then(ArtTransform::Scale({scale, scale}))
                     .Then(ArtTransform::Translate(boxCentre))
                     .Then(transform);
    }
    // The use's palette wins, then the used picture's own, then the one painting now.
    Context inner =
        WithPalette(context, shape.palette.empty() ? used->palette : shape.palette, shape);
    // From here on, error messages name the used picture instead of the one using it.
    inner.picture = used;
    inner.transform = placed;
    inner.depth = context.depth + 1;
    for (const ArtShape& child : used->shapes) {
        Walk(child, inner);
    }
}

// An empty name keeps the current palette. The result is a copy, so the caller's context is
// unchanged.
ArtPainter::Context ArtPainter::WithPalette(const Context& context, const std::string& palette,
                                            const ArtShape& shape) const {
    if (palette.empty()) {
        return context;
    }
    Context inner = context;
    inner.palette = library_.FindPalette(palette);
    inner.paletteName = palette;
    if (!inner.palette) {
        Fail(shape, context, "no palette \"" + palette + "\"");
    }
    return inner;
}

// A leading '#' marks a literal colour; anything else must be a key of the current palette. Fail
// does not return, so no path falls off the end.
Color ArtPainter::Resolve(const std::string& color, const ArtShape& shape,
                          const Context& context) const {
    if (color.starts_with('#')) {
        if (auto parsed = ArtBook::ParseHexColor(color)) {
            return *parsed;
        }
        Fail(shape, context, "\"" + color + "\" is not a colour");
    }
    if (context.palette) {
        if (auto found = context.palette->find(color); found != context.palette->end()) {
            return found->second;
        }
        Fail(shape, context,
             "colour \"" + color + "\" is not in palette \"" + context.paletteName + "\"");
    }
    Fail(shape, context, "colour \"" + color + "\" needs a palette, and the picture has none");
}

ArtPaint ArtPainter::Paint(const ArtFill& fill, const ArtShape& shape,
                           const Context& context) const {
    if (fill.stops.empty()) {
        return ArtPaint::Solid(Resolve(fill.color, shape, context));
    }
    std::vector<ArtPaint::Stop> stops;
    for (const auto& [at, color] : fill.stops) {
        stops.emplace_back(at, Resolve(color, shape, context));
    }
    // Gradient points are given in the shape's units, but ArtPaint is evaluated at canvas points,
    // so they go through the same transform as the path.
    return ArtPaint::Linear(context.transform.Apply(fill.from), context.transform.Apply(fill.to),
                            std::move(stops));
}

void ArtPainter::Fail(const ArtShape& shape, const Context& context,
                      const std::string& problem) const {
    throw ArtError(context.picture->file + ": picture \"" + context.picture->name + "\", " +
                   shape.label + ": " + problem);
}

// Uses the flattened points, so the box follows the curve itself and not its control points. The
// margin is in path units: 2 at a mean scale of 3 grows the box by 6.
void ArtPainter::Measure(const ArtPath& path, const ArtTransform& transform, float margin) {
    const float grow = margin * transform.MeanScale();
    for (const auto& line : path.Flatten(transform)) {
        for (const Vector2& p : line) {
            low_ = {std::min(low_.x, p.x - grow), std::min(low_.y, p.y - grow)};
            high_ = {std::max(high_.x, p.x + grow), std::max(high_.y, p.y + grow)};
        }
    }
}

}  // namespace platform
