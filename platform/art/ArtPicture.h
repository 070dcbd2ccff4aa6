#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/art/ArtPath.h"
#include "platform/art/ArtTransform.h"
#include "platform/core/Vector.h"
#include "platform/render/Color.h"

namespace platform {

// Colours are written as "#RRGGBB", "#RRGGBBAA" or the name of a palette entry, so one drawing
// can be painted in several palettes.
using ArtPalette = std::map<std::string, Color, std::less<>>;

struct ArtFill {
    std::string color;                                 // a solid fill, or empty
    std::vector<std::pair<float, std::string>> stops;  // a linear gradient from `from` to `to`
    Vector2 from;
    Vector2 to;

    bool empty() const { return color.empty() && stops.empty(); }
};

// One element of a drawing: a filled and/or stroked outline, a group of shapes (optionally
// clipped to an outline and mirrored about a vertical line) or another picture drawn in place.
struct ArtShape {
    enum class Kind { Outline, Group, Use };

    Kind kind = Kind::Outline;
    std::string label;  // "shape 3 (circle)" or its "id", for messages
    ArtPath path;
    ArtFill fill;
    std::string stroke;
    float strokeWidth = 0;
    float opacity = 1;
    ArtTransform transform;
    std::vector<ArtShape> children;
    std::optional<ArtPath> clip;  // Group: children show only inside it
    ArtTransform clipTransform;
    std::optional<float> mirrorX;
    std::string picture;  // Use: the picture drawn
    std::string palette;  // Use and Group: paint the contents in this palette
    std::optional<std::pair<Vector2, Vector2>> fit;  // Use: fit its content into (corner, size)
};

struct ArtPicture {
    std::string name;
    std::string file;
    Vector2 size;
    Vector2 pivot;  // in picture pixels from the top left
    std::string palette;
    float outline = 0;
    std::string outlineColor;
    std::vector<ArtShape> shapes;
};

}  // namespace platform
