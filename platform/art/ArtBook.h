#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtPicture.h"

namespace platform {

// One definition file of assets/Art: named palettes and pictures made of shapes.
//
//   {"palettes": {"steel": {"base": "#9AA4B5", "shadow": "#6B7386"},
//                 "gold": {"extends": "steel", "base": "#E8B64C"}},
//    "pictures": [{"name": "Helmet/IronHelm", "size": [96, 96], "pivot": [48, 60],
//                  "palette": "steel", "outline": 2.5, "outlineColor": "line",
//                  "shapes": [{"type": "circle", "c": [48, 48], "r": 30, "fill": "base",
//                              "stroke": "line", "width": 2}, ...]}]}
//
// Shape types: "circle" (c, r), "ellipse" (c, r: [rx, ry]), "rect" (xy, wh, r: corner),
// "poly" (pts, closed), "line" (pts, open), "path" (d: SVG path data), "group" (shapes, clip: a
// shape, mirror: x of a vertical mirror line that also draws the reflected shapes, palette),
// "use" (picture, palette, fit: [x, y, w, h]). Every shape may have "id", "fill" (a colour or
// {"from": [x, y], "to": [x, y], "stops": [colour, ...] or [[t, colour], ...]}), "stroke",
// "width", "opacity" and "transform" ({"translate", "rotate" (degrees), "scale", "origin"}).
//
// Every number lies within its field's range: positions within ±ArtPath::kMaxCoordinate, sizes,
// radii and widths from 0 up to it, opacity and gradient stops within 0..1, scales within ±64,
// rotations within ±3600 degrees, a picture's size within 1..2048.
class ArtBook {
public:
    // Throws ArtError naming `fileName`, the picture, the shape and the field.
    static ArtBook Parse(std::string fileName, std::string_view text);
    static ArtBook Load(const std::filesystem::path& file);

    const std::string& fileName() const { return fileName_; }
    // Palettes as written: entry texts, with "extends" still unresolved.
    const std::map<std::string, std::map<std::string, std::string>>& palettes() const {
        return palettes_;
    }
    const std::vector<ArtPicture>& pictures() const { return pictures_; }

    // "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> ParseHexColor(std::string_view text);

private:
    std::string fileName_;
    std::map<std::string, std::map<std::string, std::string>> palettes_;
    std::vector<ArtPicture> pictures_;
};

}  // namespace platform
