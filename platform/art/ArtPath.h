#pragma once

#include <string_view>
#include <vector>

#include "platform/art/ArtTransform.h"
#include "platform/core/Vector.h"

namespace platform {

// A vector outline of straight and curved segments in one or more contours. Curves are kept
// exact and flattened only when painted, at the detail the final scale needs.
class ArtPath {
public:
    using Polyline = std::vector<Vector2>;

    // The largest coordinate a definition may write: well beyond any picture, far below where
    // float arithmetic loses whole pixels.
    static constexpr float kMaxCoordinate = 8192;

    ArtPath& MoveTo(Vector2 p);
    ArtPath& LineTo(Vector2 p);
    ArtPath& QuadTo(Vector2 control, Vector2 end);
    ArtPath& CubicTo(Vector2 control1, Vector2 control2, Vector2 end);
    ArtPath& Close();
    // Appends every contour of `other`.
    ArtPath& Append(const ArtPath& other);

    static ArtPath Ellipse(Vector2 centre, Vector2 radius);
    static ArtPath Circle(Vector2 centre, float radius) {
        return Ellipse(centre, {radius, radius});
    }
    static ArtPath Rect(Vector2 topLeft, Vector2 size, float cornerRadius = 0);
    static ArtPath Polygon(const std::vector<Vector2>& points, bool closed = true);
    // SVG path data with the commands M L H V Q T C S Z (lower case relative), every number
    // within kMaxCoordinate. Throws std::invalid_argument naming the offending position.
    static ArtPath Parse(std::string_view data);

    bool empty() const { return contours_.empty(); }
    // Contours mapped by `transform` and flattened into straight segments; `closed` says
    // for each whether it was closed.
    std::vector<Polyline> Flatten(const ArtTransform& transform,
                                  std::vector<bool>* closed = nullptr) const;

private:
    enum class Op { Line, Quad, Cubic };
    struct Segment {
        Op op;
        Vector2 c1;
        Vector2 c2;
        Vector2 end;
    };
    struct Contour {
        Vector2 start;
        std::vector<Segment> segments;
        bool closed = false;
    };

    Contour& Current();
    Vector2 CurrentPoint() const;

    std::vector<Contour> contours_;
};

}  // namespace platform
