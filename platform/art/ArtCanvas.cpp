/*
 * Draws filled and stroked paths into an in-memory image with smooth edges. Fill and Stroke
 * flatten a path into polygons, Coverage measures how much of each pixel they cover, and Composite
 * blends the paint through that mask. The active clip is applied inside Coverage, so it affects
 * fills, strokes and newly pushed clips alike. Pixels are held with colour already multiplied by
 * alpha; PixelAt divides it out again, and ToImage reads through PixelAt. OutlineBehind works on
 * the pixels present at the time, so it must follow the drawing it is to surround.
 */
#include "platform/art/ArtCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

// Sample lines per pixel row. Each adds a quarter of the coverage, while the extent along x is
// measured exactly, so slanted and upright edges come out smoother than four steps suggest.
constexpr int kSubRows = 4;
// Points further off the canvas than this are moved in to it before any arithmetic, so that a
// shape blown up by its transforms still converts to whole pixels. Both ends of a far edge move
// alike, which keeps its winding.
constexpr float kFarOff = 1 << 20;

// Runs from the smaller y to the larger, so y0 < y1 holds. `direction` remembers how the contour
// went: 1 for growing y, -1 for falling y.
struct Edge {
    float x0, y0, x1, y1;
    int direction;
};

struct Crossing {
    float x;
    int direction;
};

// Only the sign matters to the caller. The square (0,0), (1,0), (1,1), (0,1) gives 1, and the same
// points in reverse give -1.
float SignedArea(const ArtPath::Polyline& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Strokes are unions of pieces; with every piece turning the same way, overlaps add up in the
// non-zero rule instead of cancelling.
void AddOriented(ArtPath::Polyline polygon, std::vector<ArtPath::Polyline>& out) {
    if (SignedArea(polygon) < 0) {
        std::reverse(polygon.begin(), polygon.end());
    }
    out.push_back(std::move(polygon));
}

// `value` as an int within low..high, decided in float first: NaN and huge values included.
int ToInt(float value, int low, int high) {
    // Converting NaN or a float outside int's range is undefined, so the cast below is reached
    // only by values strictly under `high`.
    if (!(value >= static_cast<float>(low))) {
        return low;
    }
    return value >= static_cast<float>(high) ? high : static_cast<int>(value);
}

Vector2 NearTheCanvas(Vector2 p) {
    return {std::clamp(p.x, -kFarOff, kFarOff), std::clamp(p.y, -kFarOff, kFarOff)};
}

ArtPath::Polyline Disc(Vector2 centre, float radius) {
    // Small discs keep at least 8 sides and large ones stop at 48: a radius of 2 gives 8, 10 gives
    // 25.
    const int sides = ToInt(radius * 2.5f, 8, 48);
    ArtPath::Polyline disc;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / sides;
        disc.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return disc;
}

// Builds a stroke from one rectangle per segment and a disc on every point, which yields round
// joints and round ends without computing how neighbouring segments meet.
std::vector<ArtPath::Polyline> StrokePieces(const std::vector<ArtPath::Polyline>& lines,
                                            const std::vector<bool>& closed, float halfWidth) {
    std::vector<ArtPath::Polyline> pieces;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto& line = lines[l];
        const std::size_t count = closed[l] ? line.size() : line.size() - 1;
        for (std::size_t i = 0; i < count; ++i) {
            const Vector2 a = line[i];
            const Vector2 b = line[(i + 1) % line.size()];
            const Vector2 along = b - a;
            const float length = along.Length();
            // Avoids dividing by zero. The discs are still added, so a line whose points coincide
            // draws a dot.
            if (length <= 1e-6f) {
                continue;
            }
            // Perpendicular to the segment and half the stroke long: from (0,0) to (10,0) with a
            // half width of 1 it is (0,1), so the rectangle spans y from -1 to 1.
            const Vector2 normal{-along.y / length * halfWidth, along.x / length * halfWidth};
            AddOriented({a + normal, b + normal, b - normal, a - normal}, pieces);
        }
        for (const Vector2& joint : line) {
            AddOriented(Disc(joint, halfWidth), pieces);
        }
    }
    return pieces;
}

void AddSpan(std::vector<float>& row, float from, float to, float weight) {
    const float width = static_cast<float>(row.size());
    from = std::clamp(from, 0.0f, width);
    to = std::clamp(to, 0.0f, width);
    if (!(from < to)) {  // NaN too
        return;
    }
    const int first = static_cast<int>(from);
    // `to` may equal the row's width, whose index is one past the end, hence the limit.
    const int last = std::min(static_cast<int>(to), static_cast<int>(row.size()) - 1);
    if (first == last) {
        row[first] += (to - from) * weight;
        return;
    }
    // The end pixels get only the part that is covered. A span from 1.25 to 3.5 with weight 0.25
    // adds 0.1875, 0.25 and 0.125 to pixels 1, 2 and 3.
    row[first] += (static_cast<float>(first + 1) - from) * weight;
    for (int x = first + 1; x < last; ++x) {
        row[x] += weight;
    }
    row[last] += (to - static_cast<float>(last)) * weight;
}

// Exact squared distances to the nearest zero of `f` along one line (Felzenszwalb-Huttenlocher);
// "far" entries hold a large finite value so that the parabola arithmetic stays exact.
void DistanceLine(const std::vector<double>& f, std::vector<double>& out, std::vector<int>& v,
                  std::vector<double>& z) {
    const int n = static_cast<int>(f.size());
    const double infinity = std::numeric_limits<double>::infinity();
    // Where the parabolas rooted at p and q are equally high; right of it the one at q is lower.
    // With f zero at both 0 and 4 this is 2.
    auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
    };
    // v[0..k] are the roots of the parabolas forming the lower envelope, and z[k]..z[k+1] is the
    // stretch where v[k] is lowest. `z` therefore needs one entry more than `f`.
    int k = 0;
    v[0] = 0;
    z[0] = -infinity;
    z[1] = infinity;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        // The newcomer is already lower where the last parabola would begin, so that one drops
        // out. z[0] is minus infinity, which ends the loop before k goes below 0.
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = infinity;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        // Positions only grow, so k moves forward and the whole line takes linear time. Input {37,
        // 0, 37} comes out as {1, 0, 1}.
        while (z[k + 1] < q) {
            ++k;
        }
        const double d = q - v[k];
        out[q] = d * d + f[v[k]];
    }
}

}  // namespace

// Sizes below 1 are raised to 1. `pixels_` is sized from the other two members, so they must be
// declared before it.
ArtCanvas::ArtCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, Color::Clear()) {}

ArtCanvas::Mask ArtCanvas::Coverage(const std::vector<ArtPath::Polyline>& contours) const {
    // The box starts empty, with left and top at the far ends and right and bottom at 0, so that
    // the first edge sets it. Without edges the later loops do nothing.
    Mask mask{std::vector<float>(pixels_.size(), 0.0f), width_, height_, 0, 0};
    std::vector<std::vector<const Edge*>> rows(height_);
    std::vector<Edge> edges;
    for (const auto& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vector2 rawA = contour[i];
            const Vector2 rawB = contour[(i + 1) % contour.size()];
            if (!std::isfinite(rawA.x) || !std::isfinite(rawA.y) || !std::isfinite(rawB.x) ||
                !std::isfinite(rawB.y)) {
                continue;
            }
            const Vector2 a = NearTheCanvas(rawA);
            const Vector2 b = NearTheCanvas(rawB);
            // A level edge crosses no sample line and would make the division by its height below
            // fail.
            if (a.y == b.y) {
                continue;
            }
            edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
        }
    }
    // The rows store pointers into `edges`, so they may be filled only after the list has stopped
    // growing.
    for (const Edge& edge : edges) {
        const int top = ToInt(std::floor(edge.y0), 0, height_);
        // An edge wholly above the canvas gets -1 here, and one wholly below gets a `top` of
        // height_; either way the row loop does not run.
        const int bottom = ToInt(std::floor(edge.y1), -1, height_ - 1);
        const int left = ToInt(std::floor(std::min(edge.x0, edge.x1)), 0, width_);
        const int right = ToInt(std::ceil(std::max(edge.x0, edge.x1)) + 1, 0, width_);
        mask.left = std::clamp(std::min(mask.left, left), 0, width_);
        mask.right = std::clamp(std::max(mask.right, right), 0, width_);
        mask.top = std::min(mask.top, top);
        mask.bottom = std::max(mask.bottom, bottom + 1);
        for (int y = top; y <= bottom; ++y) {
            rows[y].push_back(&edge);
        }
    }
    std::vector<Crossing> crossings;
    std::vector<float> row(width_);
    for (int y = 0; y < height_; ++y) {
        if (rows[y].empty()) {
            continue;
        }
        std::fill(row.begin(), row.end(), 0.0f);
        for (int s = 0; s < kSubRows; ++s) {
            const float sampleY = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
            crossings.clear();
            for (const Edge* edge : rows[y]) {
                // The upper end counts and the lower end does not, so a corner shared by two edges
                // is crossed once. Counting it twice would upset the winding.
                if (sampleY < edge->y0 || sampleY >= edge->y1) {
                    continue;
                }
                const float t = (sampleY - edge->y0) / (edge->y1 - edge->y0);
                crossings.push_back({edge->x0 + (edge->x1 - edge->x0) * t, edge->direction});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            float spanStart = 0;
            for (const Crossing& crossing : crossings) {
                const int before = winding;
                winding += crossing.direction;
                // A span opens when the winding leaves 0 and closes when it returns. Two
                // overlapping shapes of the same direction run 1, 2, 1, 0 and give one span, so
                // the overlap is not counted twice.
                if (before == 0 && winding != 0) {
                    spanStart = crossing.x;
                } else if (before != 0 && winding == 0) {
                    AddSpan(row, spanStart, crossing.x, 1.0f / kSubRows);
                }
            }
        }
        float* out = mask.values.data() + static_cast<std::size_t>(y) * width_;
        for (int x = mask.left; x < mask.right; ++x) {
            out[x] = std::min(row[x], 1.0f);
        }
    }
    if (!clips_.empty()) {
        // The innermost clip is enough, as PushClip built its mask through this same code and so
        // already includes the clips around it.
        const Mask& clip = clips_.back();
        for (int y = mask.top; y < mask.bottom; ++y) {
            for (int x = mask.left; x < mask.right; ++x) {
                mask.values[static_cast<std::size_t>(y) * width_ + x] *=
                    clip.values[static_cast<std::size_t>(y) * width_ + x];
            }
        }
    }
    return mask;
}

void ArtCanvas::Composite(const Mask& coverage, const ArtPaint& paint, float opacity) {
    for (int y = coverage.top; y < coverage.bottom; ++y) {
        for (int x = coverage.left; x < coverage.right; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
            if (coverage.values[i] <= 0) {
                continue;
            }
            const Color source =
                paint.At({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // The paint's colour is multiplied by the final alpha here, so it must not be
            // multiplied beforehand. Half-covering opaque red over opaque blue gives (0.5, 0, 0.5,
            // 1).
            const float alpha = source.a * coverage.values[i] * opacity;
            Color& target = pixels_[i];
            const float keep = 1 - alpha;
            target = {source.r * alpha + target.r * keep, source.g * alpha + target.g * keep,
                      source.b * alpha + target.b * keep, alpha + target.a * keep};
        }
    }
}

void ArtCanvas::Fill(const ArtPath& path, const ArtPaint& paint, const ArtTransform& transform,
                     float opacity) {
    // The transform shapes the path only. Composite asks the paint for colours at pixel centres of
    // the canvas, so a gradient has to be given in canvas coordinates.
    Composite(Coverage(path.Flatten(transform)), paint, opacity);
}

void ArtCanvas::Stroke(const ArtPath& path, float width, const ArtPaint& paint,
                       const ArtTransform& transform, float opacity) {
    if (width <= 0) {
        return;
    }
    std::vector<bool> closed;
    const auto lines = path.Flatten(transform, &closed);
    // The path is transformed before it is widened, so uneven scaling still gives a stroke of even
    // width, taken from the mean scale.
    const float halfWidth = width * transform.MeanScale() / 2;
    // The pieces share one mask, so a translucent stroke does not darken where its segments and
    // joints overlap.
    Composite(Coverage(StrokePieces(lines, closed, halfWidth)), paint, opacity);
}

void ArtCanvas::PushClip(const ArtPath& path, const ArtTransform& transform) {
    // Coverage multiplies by the current clip, which makes the new mask the overlap of both. Each
    // push needs a PopClip to restore the one before.
    clips_.push_back(Coverage(path.Flatten(transform)));
}

void ArtCanvas::PopClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

void ArtCanvas::OutlineBehind(float width, Color color) {
    if (width <= 0) {
        return;
    }
    // Distances to the nearest at-least-half-covered pixel; the half-covered edge itself sits
    // about half a pixel outside those centres.
    const int longest = std::max(width_, height_);
    // Larger than any squared distance within the canvas, yet finite: 36865 for a longer side of
    // 96.
    const double far = 4.0 * longest * longest + 1;
    const std::size_t count = pixels_.size();
    std::vector<double> squared(count);
    for (std::size_t i = 0; i < count; ++i) {
        squared[i] = pixels_[i].a >= 0.5f ? 0.0 : far;
    }
    std::vector<double> line(longest), out(longest), z(longest + 1);
    std::vector<int> v(longest);
    auto pass = [&](int length, int lines, auto index) {
        // DistanceLine takes its length from `line`, so the buffers made for the longer side are
        // cut to the pass at hand.
        line.resize(length);
        out.resize(length);
        for (int l = 0; l < lines; ++l) {
            for (int i = 0; i < length; ++i) {
                line[i] = squared[index(l, i)];
            }
            DistanceLine(line, out, v, z);
            for (int i = 0; i < length; ++i) {
                squared[index(l, i)] = out[i];
            }
        }
    };
    pass(width_, height_, [&](int l, int i) { return static_cast<std::size_t>(l) * width_ + i; });
    // Takes the squared distances along the rows as its input and adds those along the columns: 3
    // across and 4 down give 9 + 16 = 25, a distance of 5.
    pass(height_, width_, [&](int l, int i) { return static_cast<std::size_t>(i) * width_ + l; });
    for (std::size_t i = 0; i < count; ++i) {
        const float distance = static_cast<float>(std::sqrt(squared[i]));
        // Fades over one pixel: with a width of 2.5 the band is full at distance 2 and gone at 3.
        const float band = std::clamp(width + 0.5f - distance, 0.0f, 1.0f) * color.a;
        Color& target = pixels_[i];
        // The outline fills only what the pixel leaves transparent, so opaque pixels keep their
        // colour and half-covered edges blend into it.
        const float behind = band * (1 - target.a);
        target = {target.r + color.r * behind, target.g + color.g * behind,
                  target.b + color.b * behind, target.a + behind};
    }
}

Color ArtCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color::Clear();
    }
    const Color& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // An empty pixel has no colour to recover, and dividing by its alpha would fail.
    if (p.a <= 0) {
        return Color::Clear();
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

PixelImage ArtCanvas::ToImage() const {
    PixelImage image{width_, height_, std::vector<std::uint32_t>(pixels_.size())};
    auto byte = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color c = PixelAt(x, y);
            // Red takes the highest byte and alpha the lowest, so opaque red is 0xFF0000FF.
            image.rgba[static_cast<std::size_t>(y) * width_ + x] =
                byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
        }
    }
    return image;
}

}  // namespace platform
