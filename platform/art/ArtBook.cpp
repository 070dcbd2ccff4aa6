/*
 * Turns a JSON art definition into an ArtBook of palettes and pictures, or throws an ArtError that
 * says where the definition is wrong. Load reads the text and hands it to Parse, which builds a
 * Json tree through LocatingReader and then checks the palettes and converts the pictures one by
 * one. Each picture converts its list of shapes, and groups go through the same two functions
 * again for their children. The small helpers throw a ShapeProblem with the bare reason;
 * ParseShapes and ParsePicture catch it and put the file, picture and shape in front. Colour names
 * and the pictures named by "use" are only recorded here, not looked up.
 */
#include "platform/art/ArtBook.h"

#include <sstream>

#include "platform/art/ArtError.h"
#include "platform/core/Json.h"
#include "platform/core/TextFile.h"
#include "platform/resources/Resources.h"
#include "platform/system/Utf8Path.h"

namespace platform {

namespace {

// A problem inside one shape; the book adds the file and picture around it.
class ShapeProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a number of a definition may be. Every number is checked, so that no value can carry
// a painting past what floats and pixel indices hold.
struct Range {
    // Both ends are allowed values.
    float low;
    float high;
};
// Taken from ArtPath, so that coordinates given as separate numbers keep to the same limit as the
// path code.
constexpr float kFar = ArtPath::kMaxCoordinate;
constexpr Range kCoordinate{-kFar, kFar};
constexpr Range kLength{0, kFar};
constexpr Range kFraction{0, 1};
constexpr Range kDegrees{-3600, 3600};
// Negative factors are allowed, which flips the shape along that axis.
constexpr Range kScale{-64, 64};
constexpr Range kPictureSize{1, 2048};

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// A stream is used because it drops trailing zeros: 0.5 prints as 0.5, where std::to_string would
// print 0.500000.
std::string NumberText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

float Checked(const Json& value, std::string_view what, Range range) {
    if (!value.is_number()) {
        throw ShapeProblem(Quoted(what) + " must be a number");
    }
    const float number = value.get<float>();
    // Written as a negated test so that a NaN, for which both comparisons are false, is refused as
    // well. For kFraction 1 passes, while 1.5 is refused with "must lie within 0..1, not 1.5".
    if (!(number >= range.low && number <= range.high)) {
        throw ShapeProblem(Quoted(what) + " must lie within " + NumberText(range.low) + ".." +
                           NumberText(range.high) + ", not " + NumberText(number));
    }
    return number;
}

float Number(const Json& node, std::string_view key, Range range) {
    const auto found = node.find(key);
    if (found == node.end()) {
        throw ShapeProblem(Quoted(key) + " must be a number");
    }
    return Checked(*found, key, range);
}

// The fallback stands in only for a missing key and is not checked against the range. A key that
// is there with a wrong value, null included, still throws.
float NumberOr(const Json& node, std::string_view key, Range range, float fallback) {
    return node.contains(key) ? Number(node, key, range) : fallback;
}

Vector2 Point(const Json& value, std::string_view what, Range range) {
    if (!value.is_array() || value.size() != 2) {
        throw ShapeProblem(Quoted(what) + " must be a pair of numbers [x, y]");
    }
    return {Checked(value[0], what, range), Checked(value[1], what, range)};
}

Vector2 PointAt(const Json& node, std::string_view key, Range range) {
    const auto found = node.find(key);
    if (found == node.end()) {
        throw ShapeProblem(Quoted(key) + " is missing");
    }
    return Point(*found, key, range);
}

// A number gives both components.
Vector2 PairOrNumber(const Json& node, std::string_view key, Range range) {
    // The number 3 gives (3, 3) and [3, 5] gives (3, 5). Anything else, a missing key included, is
    // left to PointAt, which words the error.
    const auto found = node.find(key);
    if (found != node.end() && found->is_number()) {
        const float value = Checked(*found, key, range);
        return {value, value};
    }
    return PointAt(node, key, range);
}

std::vector<Vector2> Points(const Json& node) {
    const auto found = node.find("pts");
    if (found == node.end() || !found->is_array() || found->size() < 2) {
        throw ShapeProblem("\"pts\" must list at least two points");
    }
    std::vector<Vector2> points;
    for (const Json& point : *found) {
        points.push_back(Point(point, "pts", kCoordinate));
    }
    return points;
}

// Returns the text as written, without turning it into a colour. Only a text starting with '#' is
// checked for its form: "#12345" throws here, while "ink" passes as the name of a palette entry.
std::string ColorText(const Json& value, std::string_view what) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw ShapeProblem("\"" + std::string(what) + "\" must be a colour text");
    }
    std::string text = value.get<std::string>();
    if (text.starts_with('#') && !ArtBook::ParseHexColor(text)) {
        throw ShapeProblem("\"" + text + "\" is not a colour: write #RRGGBB or #RRGGBBAA");
    }
    return text;
}

// A text gives one flat colour and leaves the stops empty; an object gives a gradient, for which
// "from" and "to" are both required.
ArtFill ParseFill(const Json& value) {
    ArtFill fill;
    if (value.is_string()) {
        fill.color = ColorText(value, "fill");
        return fill;
    }
    // The checks run in this order because indexing a constant Json with a missing key is not
    // allowed. At least two stops are asked for, which also keeps the division by the count less
    // one below from dividing by zero.
    if (!value.is_object() || !value.contains("stops") || !value["stops"].is_array() ||
        value["stops"].size() < 2) {
        throw ShapeProblem("\"fill\" must be a colour or a gradient with two or more \"stops\"");
    }
    fill.from = PointAt(value, "from", kCoordinate);
    fill.to = PointAt(value, "to", kCoordinate);
    const Json& stops = value["stops"];
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Json& stop = stops[i];
        // A stop is either a pair [offset, colour] or a bare colour, and one list may mix them. A
        // bare colour takes its offset from its index, whatever its neighbours say: three bare
        // colours land at 0, 0.5 and 1.
        if (stop.is_array() && stop.size() == 2) {
            fill.stops.emplace_back(Checked(stop[0], "stops", kFraction),
                                    ColorText(stop[1], "stops"));
        } else {
            fill.stops.emplace_back(static_cast<float>(i) / static_cast<float>(stops.size() - 1),
                                    ColorText(stop, "stops"));
        }
    }
    return fill;
}

// The order of steps is fixed and does not depend on the order of the keys in the file: scale,
// then rotation, both taken about "origin", and the translation last. Swapping steps would change
// existing pictures, since a translation put before the scale would be scaled too.
ArtTransform ParseTransform(const Json& value) {
    if (!value.is_object()) {
        throw ShapeProblem("\"transform\" must be an object");
    }
    ArtTransform inner;
    if (value.contains("scale")) {
        inner = inner.Then(ArtTransform::Scale(PairOrNumber(value, "scale", kScale)));
    }
    if (value.contains("rotate")) {
        inner = inner.Then(ArtTransform::Rotate(Number(value, "rotate", kDegrees)));
    }
    const Vector2 origin =
        value.contains("origin") ? PointAt(value, "origin", kCoordinate) : Vector2{};
    ArtTransform result = ArtTransform::About(origin, inner);
    if (value.contains("translate")) {
        result = result.Then(ArtTransform::Translate(PointAt(value, "translate", kCoordinate)));
    }
    return result;
}

// Handles the types that are a single outline. "group" and "use" are not among them, so a clip of
// either type ends in the error at the bottom, as does a missing type, which arrives as an empty
// text.
ArtPath ParseOutline(const std::string& type, const Json& node) {
    if (type == "circle") {
        return ArtPath::Circle(PointAt(node, "c", kCoordinate), Number(node, "r", kLength));
    }
    if (type == "ellipse") {
        return ArtPath::Ellipse(PointAt(node, "c", kCoordinate), PairOrNumber(node, "r", kLength));
    }
    if (type == "rect") {
        return ArtPath::Rect(PointAt(node, "xy", kCoordinate), PointAt(node, "wh", kLength),
                             NumberOr(node, "r", kLength, 0));
    }
    if (type == "poly") {
        // Polygons and lines read the same points; only this flag sets them apart.
        return ArtPath::Polygon(Points(node), true);
    }
    if (type == "line") {
        return ArtPath::Polygon(Points(node), false);
    }
    if (type == "path") {
        const auto found = node.find("d");
        if (found == node.end() || !found->is_string()) {
            throw ShapeProblem("\"d\" must be SVG path data");
        }
        try {
            return ArtPath::Parse(found->get<std::string>());
        } catch (const std::invalid_argument& error) {
            // Passed on as a ShapeProblem so that the callers add the shape and picture to the
            // message.
            throw ShapeProblem(error.what());
        }
    }
    throw ShapeProblem("unknown shape type \"" + type +
                       "\" (circle, ellipse, rect, poly, line, path, group, use)");
}

// As with NumberOr, a missing key gives the fallback, but a key holding something other than a
// text throws.
std::string StringOr(const Json& node, std::string_view key, std::string fallback = {}) {
    const auto found = node.find(key);
    if (found == node.end()) {
        return fallback;
    }
    if (!found->is_string()) {
        throw ShapeProblem("\"" + std::string(key) + "\" must be a text");
    }
    return found->get<std::string>();
}

// Declared ahead because ParseShape and ParseShapes call each other for groups.
std::vector<ArtShape> ParseShapes(const Json& list, const std::string& where);

// Names a shape for error messages, so it has to cope with the very nodes that failed: each
// field's type is tested before it is read. An id gives shape "roof"; without one it is shape 2
// (circle), shape 2 (?) when the type is unusable, or shape 2 when the node is no object. The
// index counts from 0.
std::string ShapeLabel(const Json& node, std::size_t index) {
    if (!node.is_object()) {
        return "shape " + std::to_string(index);
    }
    if (const auto id = node.find("id"); id != node.end() && id->is_string()) {
        return "shape \"" + id->get<std::string>() + "\"";
    }
    const auto type = node.find("type");
    return "shape " + std::to_string(index) + " (" +
           (type != node.end() && type->is_string() ? type->get<std::string>() : "?") + ")";
}

// Converts one node, reading first the fields of its kind and then those shared by all kinds. The
// caller adds the location to a ShapeProblem; the location passed in is needed here only to build
// the one for a group's children.
ArtShape ParseShape(const Json& node, std::size_t index, const std::string& where) {
    if (!node.is_object()) {
        throw ShapeProblem("a shape must be an object");
    }
    ArtShape shape;
    const std::string type = StringOr(node, "type");
    shape.label = ShapeLabel(node, index);
    const std::string here = where + shape.label;
    try {
        if (type == "group") {
            shape.kind = ArtShape::Kind::Group;
            if (!node.contains("shapes") || !node["shapes"].is_array()) {
                throw ShapeProblem("a group needs a \"shapes\" list");
            }
            // Lengthens the location by one level, so a fault in a child reads like: picture
            // "house", shape 0 (group) > shape 2 (circle). The recursion cannot run away on a
            // parsed file, because LocatingReader has already limited the nesting.
            shape.children = ParseShapes(node["shapes"], here + " > ");
            if (node.contains("clip")) {
                const Json& clip = node["clip"];
                if (!clip.is_object()) {
                    throw ShapeProblem("\"clip\" must be a shape");
                }
                // Only the outline and the transform of a clip are read; a fill, stroke or opacity
                // given there has no effect.
                shape.clip = ParseOutline(StringOr(clip, "type"), clip);
                if (clip.contains("transform")) {
                    shape.clipTransform = ParseTransform(clip["transform"]);
                }
            }
            if (node.contains("mirror")) {
                shape.mirrorX = Number(node, "mirror", kCoordinate);
            }
            shape.palette = StringOr(node, "palette");
        } else if (type == "use") {
            shape.kind = ArtShape::Kind::Use;
            // Only the name is kept, so the picture may stand later in the list than the shape
            // that uses it.
            shape.picture = StringOr(node, "picture");
            if (shape.picture.empty()) {
                throw ShapeProblem("\"use\" needs the name of a \"picture\"");
            }
            shape.palette = StringOr(node, "palette");
            if (node.contains("fit")) {
                const Json& fit = node["fit"];
                if (!fit.is_array() || fit.size() != 4) {
                    throw ShapeProblem("\"fit\" must be [x, y, width, height]");
                }
                // The corner may be negative, but the width and height may not.
                shape.fit = std::pair{
                    Vector2{Checked(fit[0], "fit", kCoordinate),
                            Checked(fit[1], "fit", kCoordinate)},
                    Vector2{Checked(fit[2], "fit", kLength), Checked(fit[3], "fit", kLength)}};
            }
        } else {
            // Leaves the kind as constructed; the check for a fill or stroke further down looks
            // for that Outline kind.
            shape.path = ParseOutline(type, node);
        }
        if (node.contains("fill")) {
            shape.fill = ParseFill(node["fill"]);
        }
        if (node.contains("stroke")) {
            shape.stroke = ColorText(node["stroke"], "stroke");
            // The width is read only together with a stroke and is 2 when not given; without a
            // stroke it is ignored.
            shape.strokeWidth = NumberOr(node, "width", kLength, 2);
        }
        shape.opacity = NumberOr(node, "opacity", kFraction, 1);
        if (node.contains("transform")) {
            shape.transform = ParseTransform(node["transform"]);
        }
        // An outline with neither would paint nothing, so it is taken as a mistake. Groups and
        // uses are exempt, since what they paint comes from their children or their picture.
        if (shape.kind == ArtShape::Kind::Outline && shape.fill.empty() && shape.stroke.empty()) {
            throw ShapeProblem("it has neither \"fill\" nor \"stroke\"");
        }
    } catch (const ShapeProblem&) {
        // Has to stand before the general handler, since a ShapeProblem is a std::exception too;
        // it already holds the plain reason.
        throw;
    } catch (const ArtError&) {
        // Comes from a nested shape and already names its full location. Rewrapping it would make
        // ParseShapes put a second location in front.
        throw;
    } catch (const std::exception& error) {
        // Whatever else is thrown, such as an exception of the JSON library, becomes a
        // ShapeProblem so that it is reported with the shape's location too.
        throw ShapeProblem(error.what());
    }
    return shape;
}

// Keeps the shapes in the order of the list and stops at the first faulty one. The location must
// end in its own separator, ", " or " > ", because the label is appended directly.
std::vector<ArtShape> ParseShapes(const Json& list, const std::string& where) {
    std::vector<ArtShape> shapes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            shapes.push_back(ParseShape(list[i], i, where));
        } catch (const ArtError&) {
            throw;
        } catch (const ShapeProblem& problem) {
            // The label is built again from the node because the shape that held it was lost with
            // the exception.
            throw ArtError(where + ShapeLabel(list[i], i) + ": " + problem.what());
        }
    }
    return shapes;
}

// Reads a definition like Json::parse and keeps track of where it is, so that a number too
// large for a float is reported at its field ("pictures[2].shapes[0].r").
class LocatingReader {
public:
    // Both arguments are kept by reference, the tree being filled through the DOM parser, so they
    // must outlive the reader.
    LocatingReader(const std::string& fileName, Json& root) : fileName_(fileName), dom_(root) {}

    // Every value handler first counts the value with Next and then forwards it to the DOM parser,
    // which builds the tree.
    bool null() { return Next() && dom_.null(); }
    bool boolean(bool value) { return Next() && dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) {
        return Next() && dom_.number_integer(value);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Next() && dom_.number_unsigned(value);
    }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return Next() && dom_.number_float(value, text);
    }
    bool string(std::string& value) { return Next() && dom_.string(value); }
    bool binary(Json::binary_t& value) { return Next() && dom_.binary(value); }
    bool start_object(std::size_t size) {
        // Next has to run before the push: it counts this object in the list around it, and after
        // the push it would look at the new step instead.
        Next();
        Enter();
        steps_.push_back({});
        return dom_.start_object(size);
    }
    bool key(std::string& name) {
        // The last step is the object this key belongs to, and the key stays there while its value
        // is read, nested values included.
        steps_.back().key = name;
        return dom_.key(name);
    }
    bool end_object() {
        steps_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t size) {
        Next();
        Enter();
        // Starts at -1 so that the first element brings the index to 0.
        steps_.push_back({{}, -1, true});
        return dom_.start_array(size);
    }
    bool end_array() {
        steps_.pop_back();
        return dom_.end_array();
    }
    // Never returns: it throws where a handler would normally return false to stop the parser, so
    // the error can carry the location. An overflowing number is told apart by the library's error
    // id; the rest is reported with the library's own text, which has the position.
    bool parse_error(std::size_t, const std::string& token, const Json::exception& error) {
        constexpr int kNumberOverflow = 406;
        if (error.id == kNumberOverflow) {
            throw ArtError(fileName_ + ": " + Where() + ": the number " + token +
                           " is out of range");
        }
        throw ArtError(fileName_ + ": not valid JSON: " + error.what());
    }

private:
    // One open object or list. An object uses the key, a list the index.
    struct Step {
        std::string key;
        long index = -1;
        bool inArray = false;
    };

    // Far deeper than any definition: the value built would overflow the stack when destroyed.
    void Enter() const {
        // Tested before the new level is pushed, so as many levels as the limit are accepted and
        // the next one throws.
        if (steps_.size() >= Resources::deepestJsonAsset) {
            throw ArtError(fileName_ + ": " + Where() + ": nested deeper than " +
                           std::to_string(Resources::deepestJsonAsset) + " levels");
        }
    }

    // A value begins: in a list it is the next element.
    bool Next() {
        if (!steps_.empty() && steps_.back().inArray) {
            ++steps_.back().index;
        }
        return true;
    }

    // The field of the value being read, which has not begun yet.
    std::string Where() const {
        std::string where;
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            const Step& step = steps_[i];
            if (!step.inArray) {
                where += (where.empty() ? "" : ".") + step.key;
            } else {
                // Outer lists have already counted the element being read, but the innermost has
                // not, as Next does not run for a number that fails. In "c": [4, 1e999] the index
                // is still 0 when the second number fails, and the location ends in c[1].
                const long index = i + 1 == steps_.size() ? step.index + 1 : step.index;
                where += "[" + std::to_string(index) + "]";
            }
        }
        return where;
    }

    // A reference, so the text must not change while reading; Parse moves it away only after the
    // parser is done.
    const std::string& fileName_;
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::vector<Step> steps_;
};

// Errors name the picture by its index, counted from 0, until its name has been read, and by the
// name from then on.
ArtPicture ParsePicture(const Json& node, const std::string& fileName, std::size_t index) {
    ArtPicture picture;
    picture.file = fileName;
    std::string where = fileName + ": picture " + std::to_string(index);
    if (!node.is_object()) {
        throw ArtError(where + ": a picture must be an object");
    }
    try {
        picture.name = StringOr(node, "name");
        if (picture.name.empty()) {
            throw ShapeProblem("\"name\" is missing");
        }
        where = fileName + ": picture \"" + picture.name + "\"";
        picture.size = PointAt(node, "size", kPictureSize);
        // Without a pivot the centre is used: a size of 64 by 32 gives (32, 16). A given pivot may
        // lie outside the picture.
        picture.pivot =
            node.contains("pivot") ? PointAt(node, "pivot", kCoordinate) : picture.size * 0.5f;
        picture.palette = StringOr(node, "palette");
        picture.outline = NumberOr(node, "outline", kLength, 0);
        // ColorText refuses an empty text, so an empty outline colour can only mean that the key
        // was not given.
        picture.outlineColor =
            node.contains("outlineColor") ? ColorText(node["outlineColor"], "outlineColor") : "";
        // An empty list passes; a missing one does not.
        if (!node.contains("shapes") || !node["shapes"].is_array()) {
            throw ShapeProblem("\"shapes\" must be a list");
        }
    } catch (const ShapeProblem& problem) {
        throw ArtError(where + ": " + problem.what());
    }
    // Needs no handler, because ParseShapes throws ArtErrors that already begin with this
    // location.
    picture.shapes = ParseShapes(node["shapes"], where + ", ");
    return picture;
}

}  // namespace

// Accepts '#' with six or eight hex digits in either case, and gives nothing for any other text
// instead of throwing, so callers can word their own error.
std::optional<Color> ArtBook::ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // The alpha of 1 stays when the text has only six digits.
    float channels[4] = {0, 0, 0, 1};
    // Each round reads the two digits after position i: 0, 2 and 4 for #RRGGBB, and 6 as well for
    // #RRGGBBAA. In "#FF8000" the second round reads "80", which is 8 * 16 + 0 = 128, and stores
    // 128 / 255, about 0.5, as green.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        for (char ch : text.substr(i + 1, 2)) {
            const int digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                              : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
                              : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                                           : -1;
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<unsigned>(digit);
        }
        channels[i / 2] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The file name is used for messages and kept in the book; nothing is opened here. "palettes" may
// be left out, "pictures" may not.
ArtBook ArtBook::Parse(std::string fileName, std::string_view text) {
    Json root;
    LocatingReader reader(fileName, root);
    // The result is not looked at because a text that is not valid JSON leaves through the
    // exception thrown in parse_error.
    Json::sax_parse(text, &reader);
    if (!root.is_object()) {
        throw ArtError(fileName + ": the definition must be an object with \"pictures\"");
    }
    ArtBook book;
    // From here on the parameter is moved from, so messages use the book's copy.
    book.fileName_ = std::move(fileName);
    if (root.contains("palettes")) {
        const Json& palettes = root["palettes"];
        if (!palettes.is_object()) {
            throw ArtError(book.fileName_ + ": \"palettes\" must be an object");
        }
        for (const auto& [name, entries] : palettes.items()) {
            const std::string where = book.fileName_ + ": palette \"" + name + "\"";
            if (!entries.is_object()) {
                throw ArtError(where + " must be an object of colours");
            }
            // Creates the palette even when it has no entries, so its name is known to the book.
            auto& palette = book.palettes_[name];
            for (const auto& [key, value] : entries.items()) {
                if (!value.is_string()) {
                    throw ArtError(where + ": \"" + key + "\" must be a text");
                }
                // Entries are colours or the names of other entries of the palette.
                const std::string colour = value.get<std::string>();
                // With "ink": "#202020" and "line": "ink" both entries pass. Whether a named entry
                // exists is not checked here.
                if (colour.empty() || (colour.starts_with('#') && !ParseHexColor(colour))) {
                    throw ArtError(where + ": \"" + colour + "\" is not a colour");
                }
                palette[key] = colour;
            }
        }
    }
    if (!root.contains("pictures") || !root["pictures"].is_array()) {
        throw ArtError(book.fileName_ + ": \"pictures\" must be a list");
    }
    const Json& pictures = root["pictures"];
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        book.pictures_.push_back(ParsePicture(pictures[i], book.fileName_, i));
    }
    return book;
}

// A file that cannot be read, or is refused for its size, throws an ArtError with the reason, so
// callers meet the same error type as for a faulty definition.
ArtBook ArtBook::Load(const std::filesystem::path& file) {
    std::string reason;
    const auto text = TextFile::Read(file, Resources::largestTextAsset, &reason);
    if (!text) {
        throw ArtError(Utf8FromPath(file) + ": cannot be read: " + reason);
    }
    return Parse(Utf8FromPath(file), *text);
}

}  // namespace platform
