/*
 * Builds vector paths from calls, ready-made shapes or path text, and turns them into polylines. A
 * path is a list of contours, each with a start point and segments that store just their end and
 * control points, so a segment begins where the one before it ended. The drawing methods go
 * through Current, which opens a contour when needed, and Parse drives those same methods from a
 * small text reader. Curves stay exact until Flatten maps them through a transform and cuts them
 * into straight pieces.
 */
#include "platform/art/ArtPath.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Bezier circle quarter: the control distance that keeps the curve within 0.03 % of a circle.
constexpr float kKappa = 0.5522847f;

// Steps grow with the square root of the length, so longer curves get more but also longer pieces:
// length 100 gives 16 steps, and 2500 would give 80 but is held at 48.
int CurveSteps(float roughLength) {
    constexpr float kFewest = 2;
    constexpr float kMost = 48;
    const float steps = std::ceil(std::sqrt(roughLength) * 1.6f);
    // Clamped as a float: a curve blown up by a transform would not fit an int, nor would NaN.
    return static_cast<int>(steps >= kFewest ? std::min(steps, kMost) : kFewest);
}

// A cursor over the path text. It keeps a view, so the text must outlive the reader. Each read
// skips separators first, and a failed read throws.
class PathDataReader {
public:
    explicit PathDataReader(std::string_view data) : data_(data) {}

    // Commas count as blanks, so "1,2", "1 2" and "1 , 2" read the same.
    void SkipSeparators() {
        while (at_ < data_.size() &&
               (std::isspace(static_cast<unsigned char>(data_[at_])) || data_[at_] == ',')) {
            ++at_;
        }
    }
    bool AtEnd() {
        SkipSeparators();
        return at_ >= data_.size();
    }
    // Looks ahead without consuming, apart from separators.
    bool NextIsNumber() {
        SkipSeparators();
        if (at_ >= data_.size()) {
            return false;
        }
        const char ch = data_[at_];
        return std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' || ch == '.';
    }
    // The caller must have seen AtEnd return false, since the character is read without a bounds
    // check. Whether the letter is a known command is decided in Parse.
    char Command() {
        SkipSeparators();
        const char ch = data_[at_];
        if (!std::isalpha(static_cast<unsigned char>(ch))) {
            Fail("a command letter");
        }
        ++at_;
        return ch;
    }
    float Number() {
        SkipSeparators();
        const char* first = data_.data() + at_;
        const char* last = data_.data() + data_.size();
        // std::from_chars does not accept a leading plus, so it is stepped over.
        if (first != last && *first == '+') {
            ++first;
        }
        float value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        // std::from_chars also reads "inf" and "nan", which the finite check turns away.
        if (error != std::errc() || !std::isfinite(value)) {
            Fail("a number");
        }
        if (std::abs(value) > ArtPath::kMaxCoordinate) {
            Fail("a number within ±" + std::to_string(static_cast<int>(ArtPath::kMaxCoordinate)));
        }
        // Moves on just after success, so an error points at the start of the bad number. Numbers
        // need no separator between them: "10-5" reads as 10 and then -5.
        at_ = static_cast<std::size_t>(end - data_.data());
        return value;
    }
    Vector2 Point() {
        const float x = Number();
        return {x, Number()};
    }
    [[noreturn]] void Fail(std::string_view expected) const {
        throw std::invalid_argument("path data: expected " + std::string(expected) +
                                    " at character " + std::to_string(at_ + 1) + " of \"" +
                                    std::string(data_) + "\"");
    }

private:
    std::string_view data_;
    std::size_t at_ = 0;
};

// Appends the curve's points after its start, which `out` already holds. Three controls mean a
// quadratic curve, otherwise four are needed. The last step has t = 1 and u = 0 and so lands on
// the end point. For (0,0), (10,20), (20,0), t = 0.5 gives (10,10).
void FlattenSegment(const std::vector<Vector2>& controls, int steps, ArtPath::Polyline& out) {
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1 - t;
        if (controls.size() == 3) {
            out.push_back(controls[0] * (u * u) + controls[1] * (2 * u * t) +
                          controls[2] * (t * t));
        } else {
            out.push_back(controls[0] * (u * u * u) + controls[1] * (3 * u * u * t) +
                          controls[2] * (3 * u * t * t) + controls[3] * (t * t * t));
        }
    }
}

// The line through the control points is at least as long as the curve, so this estimate errs
// towards more steps.
float ControlLength(const std::vector<Vector2>& controls) {
    float length = 0;
    for (std::size_t i = 1; i < controls.size(); ++i) {
        length += (controls[i] - controls[i - 1]).Length();
    }
    return length;
}

}  // namespace

// Returns the contour that takes the next segment. The reference holds until another contour is
// added.
ArtPath::Contour& ArtPath::Current() {
    // Drawing on after a close starts a new contour where the closed one began.
    if (contours_.empty() || contours_.back().closed) {
        contours_.push_back({CurrentPoint(), {}, false});
    }
    return contours_.back();
}

// For a closed contour this is its start, not the end of its last segment, because closing leads
// back there.
Vector2 ArtPath::CurrentPoint() const {
    if (contours_.empty()) {
        return {};
    }
    const Contour& contour = contours_.back();
    if (contour.closed || contour.segments.empty()) {
        return contour.start;
    }
    return contour.segments.back().end;
}

// Starts a new contour even if the last one is still open. One that gets no segments is dropped by
// Flatten.
ArtPath& ArtPath::MoveTo(Vector2 p) {
    contours_.push_back({p, {}, false});
    return *this;
}

ArtPath& ArtPath::LineTo(Vector2 p) {
    Current().segments.push_back({Op::Line, {}, {}, p});
    return *this;
}

ArtPath& ArtPath::QuadTo(Vector2 control, Vector2 end) {
    Current().segments.push_back({Op::Quad, control, {}, end});
    return *this;
}

ArtPath& ArtPath::CubicTo(Vector2 control1, Vector2 control2, Vector2 end) {
    Current().segments.push_back({Op::Cubic, control1, control2, end});
    return *this;
}

// Sets just a flag and adds no segment. On an empty path it does nothing.
ArtPath& ArtPath::Close() {
    if (!contours_.empty()) {
        contours_.back().closed = true;
    }
    return *this;
}

// If the last appended contour is open, further drawing continues it.
ArtPath& ArtPath::Append(const ArtPath& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

ArtPath ArtPath::Ellipse(Vector2 centre, Vector2 radius) {
    // Each quarter's control points lie this far from its ends along the tangent: 5.52 for a
    // radius of 10. The four curves start and end at the rightmost point.
    const float kx = radius.x * kKappa;
    const float ky = radius.y * kKappa;
    const float x = centre.x;
    const float y = centre.y;
    ArtPath path;
    path.MoveTo({x + radius.x, y});
    path.CubicTo({x + radius.x, y + ky}, {x + kx, y + radius.y}, {x, y + radius.y});
    path.CubicTo({x - kx, y + radius.y}, {x - radius.x, y + ky}, {x - radius.x, y});
    path.CubicTo({x - radius.x, y - ky}, {x - kx, y - radius.y}, {x, y - radius.y});
    path.CubicTo({x + kx, y - radius.y}, {x + radius.x, y - ky}, {x + radius.x, y});
    return path.Close();
}

ArtPath ArtPath::Rect(Vector2 topLeft, Vector2 size, float cornerRadius) {
    // At most half the shorter side, so that opposite corners cannot overlap: 15 on a 40 by 20 box
    // becomes 10. A negative radius gives sharp corners. The size itself must not be negative, as
    // std::clamp needs its upper bound to be no less than its lower one.
    const float r = std::clamp(cornerRadius, 0.0f, std::min(size.x, size.y) / 2);
    const float left = topLeft.x;
    const float top = topLeft.y;
    const float right = left + size.x;
    const float bottom = top + size.y;
    ArtPath path;
    if (r <= 0) {
        path.MoveTo({left, top})
            .LineTo({right, top})
            .LineTo({right, bottom})
            .LineTo({left, bottom});
        return path.Close();
    }
    // Distance of the control points from the sharp corner, not from the ends of the arc: about
    // 4.48 for a radius of 10.
    const float k = r * (1 - kKappa);
    path.MoveTo({left + r, top});
    path.LineTo({right - r, top});
    path.CubicTo({right - k, top}, {right, top + k}, {right, top + r});
    path.LineTo({right, bottom - r});
    path.CubicTo({right, bottom - k}, {right - k, bottom}, {right - r, bottom});
    path.LineTo({left + r, bottom});
    path.CubicTo({left + k, bottom}, {left, bottom - k}, {left, bottom - r});
    path.LineTo({left, top + r});
    path.CubicTo({left, top + k}, {left + k, top}, {left + r, top});
    return path.Close();
}

// No points give an empty path. A single point gives a contour without segments, which Flatten
// leaves out.
ArtPath ArtPath::Polygon(const std::vector<Vector2>& points, bool closed) {
    ArtPath path;
    if (points.empty()) {
        return path;
    }
    path.MoveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.LineTo(points[i]);
    }
    if (closed) {
        path.Close();
    }
    return path;
}

// Reads one command with its numbers per round and throws std::invalid_argument on text it cannot
// read. Lower-case letters take coordinates relative to the current point.
ArtPath ArtPath::Parse(std::string_view data) {
    PathDataReader reader(data);
    ArtPath path;
    char command = 0;
    Vector2 lastControl;  // for the smooth commands T and S
    char lastCurve = 0;
    while (!reader.AtEnd()) {
        // A number where a letter could stand repeats the previous command, so "L 1 2 3 4" draws
        // two lines. With `command` at 0, at the start and after Z, a letter is required.
        if (!reader.NextIsNumber() || command == 0) {
            command = reader.Command();
        }
        const bool relative = std::islower(static_cast<unsigned char>(command));
        // Taken before the command draws anything, so all points of one relative curve count from
        // the curve's start.
        const Vector2 origin = relative ? path.CurrentPoint() : Vector2{};
        const Vector2 current = path.CurrentPoint();
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                path.MoveTo(origin + reader.Point());
                command = relative ? 'l' : 'L';  // further pairs are lines
                lastCurve = 0;
                break;
            case 'L':
                path.LineTo(origin + reader.Point());
                lastCurve = 0;
                break;
            case 'H':
                // One number moves along x and y is kept; V does the reverse.
                path.LineTo({(relative ? current.x : 0) + reader.Number(), current.y});
                lastCurve = 0;
                break;
            case 'V':
                path.LineTo({current.x, (relative ? current.y : 0) + reader.Number()});
                lastCurve = 0;
                break;
            case 'Q': {
                const Vector2 control = origin + reader.Point();
                path.QuadTo(control, origin + reader.Point());
                lastControl = control;
                lastCurve = 'Q';
                break;
            }
            case 'T': {
                // Mirrors the last control point through the current point for a smooth join:
                // control (15,10) and current (20,0) give (25,-10). After anything but a quadratic
                // curve the control is the current point itself.
                const Vector2 control = lastCurve == 'Q' ? current * 2.0f - lastControl : current;
                path.QuadTo(control, origin + reader.Point());
                // Keeping the derived control lets a run of T commands mirror from one to the
                // next.
                lastControl = control;
                lastCurve = 'Q';
                break;
            }
            case 'C': {
                const Vector2 c1 = origin + reader.Point();
                const Vector2 c2 = origin + reader.Point();
                path.CubicTo(c1, c2, origin + reader.Point());
                lastControl = c2;
                lastCurve = 'C';
                break;
            }
            case 'S': {
                // As for T, but mirrors the second control of a preceding cubic curve; a quadratic
                // one does not count.
                const Vector2 c1 = lastCurve == 'C' ? current * 2.0f - lastControl : current;
                const Vector2 c2 = origin + reader.Point();
                path.CubicTo(c1, c2, origin + reader.Point());
                lastControl = c2;
                lastCurve = 'C';
                break;
            }
            case 'Z':
                path.Close();
                // Z takes no numbers, so there is nothing to repeat.
                command = 0;
                lastCurve = 0;
                break;
            default:
                reader.Fail("one of M L H V Q T C S Z");
        }
    }
    return path;
}

// Gives one polyline per contour that has segments. The closing edge is not added as a point; a
// caller that needs to know passes `closed`, whose entries are appended in step with the result.
std::vector<ArtPath::Polyline> ArtPath::Flatten(const ArtTransform& transform,
                                                std::vector<bool>* closed) const {
    std::vector<Polyline> result;
    for (const Contour& contour : contours_) {
        Polyline line{transform.Apply(contour.start)};
        for (const Segment& segment : contour.segments) {
            // Already transformed, so the controls are all in target units. The step count
            // therefore follows the final size, and an enlarged curve gets more pieces.
            const Vector2 from = line.back();
            const Vector2 end = transform.Apply(segment.end);
            if (segment.op == Op::Line) {
                line.push_back(end);
                continue;
            }
            std::vector<Vector2> controls{from, transform.Apply(segment.c1)};
            if (segment.op == Op::Cubic) {
                controls.push_back(transform.Apply(segment.c2));
            }
            controls.push_back(end);
            FlattenSegment(controls, CurveSteps(ControlLength(controls)), line);
        }
        // The flag is pushed together with its line, so skipping a contour does not shift the
        // pairing.
        if (line.size() > 1) {
            result.push_back(std::move(line));
            if (closed) {
                closed->push_back(contour.closed);
            }
        }
    }
    return result;
}

}  // namespace platform
