/*
 * Turns the text of a recipe into a model: a coloured mesh, its collision hull and the poses it is
 * shown in. ModelReader goes through the statements in order; some set paints, poses or flags, and
 * the others each add a part to the mesh. For a part, ShapeReader reads the shape's numbers and
 * options, handing shared options back to ModelReader, and fills in the coat and placement that
 * ReadPart then applies. A paint must therefore stand before the parts that name it. Finish runs
 * after the last statement, because stretching, measuring, centring and the hull need the whole
 * mesh.
 */
#include "asset_builder/model_recipe.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "asset_builder/convex_hull.h"
#include "asset_builder/recipe_text.h"
#include "asset_builder/shading.h"
#include "asset_builder/shapes.h"
#include "engine/core/color.h"

namespace zindora::build {
namespace {

// The look of one part. The gloss travels in the fourth byte, where a colour would have its alpha.
struct Coat {
    Color color = kWhite;
    float gloss = 0.6f;

    [[nodiscard]] std::array<std::uint8_t, 4> Bytes() const {
        // Clamping before rounding keeps out-of-range numbers from wrapping in the byte; a gloss
        // of 0.6 becomes 153.
        const auto byte = [](float x) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f));
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(gloss)};
    }
};

/// Where a part goes and how many copies of it there are.
struct Placement {
    Vec3 at{};
    Vec3 turn{};
    Vec3 scale{1.0f};
    int repeat = 1;
    // Axes as 0, 1 or 2 for x, y or z, in the order they were read; an axis may appear more than
    // once.
    std::vector<int> mirrors;
    // How finely the shape is built; ReadOption keeps it between 0.25 and 3.
    float detail = 1.0f;
};

// Good for one recipe: paints, flags and mesh pile up while reading, and Read moves the model out
// at the end.
class ModelReader {
public:
    Model Read(std::string_view recipe);
    /// Reads one of the options every part takes; false when the word is none of them.
    bool ReadOption(WordReader& words, Coat& coat, Placement& place);

private:
    void ReadStatement(const Statement& statement);
    void ReadPaint(WordReader& words);
    void ReadPose(WordReader& words, bool tray);
    void ReadPart(WordReader& words, const std::string& shape);
    void Finish(int line);

    Model _model;
    std::map<std::string, Coat, std::less<>> _paints;
    // Scenery is let off the size check and keeps its own origin instead of being centred.
    bool _scenery = false;
    /// How much the whole model is stretched along each axis once its parts are made.
    Vec3 _stretch{1.0f};
    // Errors found in Finish belong to no single statement and are reported at the last one. It
    // starts at 1 so that a recipe without statements still has a line to name.
    int _lastLine = 1;
};

// Takes tuples until the first word that is not one, which is left for the caller to read as an
// option.
std::vector<Vec2> Pairs(WordReader& words, std::string_view what, size_t least) {
    std::vector<Vec2> points;
    while (words.PeekIsTuple()) {
        const auto v = words.Tuple(what, 2);
        points.emplace_back(v[0], v[1]);
    }
    if (points.size() < least) words.Fail(fmt::format("{} needs at least {} points", what, least));
    return points;
}

Coat ParseColor(WordReader& words, const std::string& word) {
    const auto color = Color::Parse(word);
    // Fail does not return, so the colour below is known to be there.
    if (!color) words.Fail(fmt::format("'{}' is not a colour like #ffd21f", word));
    // A bare colour brings the usual gloss with it.
    return {*color, 0.6f};
}

Model ModelReader::Read(std::string_view recipe) {
    for (const Statement& statement : SplitStatements(recipe)) {
        _lastLine = statement.line;
        ReadStatement(statement);
    }
    Finish(_lastLine);
    // A member is not moved on return by itself; without this the whole mesh would be copied.
    return std::move(_model);
}

void ModelReader::ReadStatement(const Statement& statement) {
    WordReader words(statement);
    const std::string& head = words.Word("a statement");
    if (head == "paint") return ReadPaint(words);
    if (head == "tray" || head == "show") return ReadPose(words, head == "tray");
    if (head == "scenery") {
        _scenery = true;
        return words.ExpectEnd();
    }
    if (head == "stretch") {
        // A later stretch replaces an earlier one, and it acts on the whole model wherever it
        // stands in the recipe.
        _stretch = words.Vector("the stretch along x, y and z");
        // Finish divides the normals by these values, so zero cannot be let through.
        if (std::min({_stretch.x, _stretch.y, _stretch.z}) <= 0.0f)
            words.Fail("a stretch must be more than 0");
        return words.ExpectEnd();
    }
    // Any other first word is taken for a shape, so a misspelt statement is reported by
    // ShapeReader::Read as an unknown shape.
    ReadPart(words, head);
}

void ModelReader::ReadPaint(WordReader& words) {
    const std::string name = words.Word("the paint's name");
    // Without this check, a forgotten name would make the colour itself the name and the next word
    // the colour.
    if (name.starts_with('#')) words.Fail("a paint needs a name before its colour");
    Coat coat = ParseColor(words, words.Word("the paint's colour"));
    // The gloss is not limited here; Coat::Bytes clamps it when the part is shaded.
    if (words.PeekIsNumber()) coat.gloss = words.Number("the gloss");
    words.ExpectEnd();
    // A name used again replaces the paint for later parts. Earlier parts keep theirs, as their
    // bytes are already in the mesh.
    _paints[name] = coat;
}

// Options may come in any order, and a repeated one overrides the first. Only the tray pose takes
// a position; for the other, "at" is reported as an error.
void ModelReader::ReadPose(WordReader& words, bool tray) {
    while (!words.AtEnd()) {
        const std::string& option = words.Word("a pose");
        if (option == "scale") {
            (tray ? _model.pose.trayScale : _model.pose.showScale) = words.Number("the scale");
        } else if (option == "turn") {
            (tray ? _model.pose.trayAngles : _model.pose.showAngles) = words.Vector("the angles");
        } else if (option == "at" && tray) {
            _model.pose.trayPosition = words.Vector("the position");
        } else {
            words.Fail(fmt::format("'{}' is not part of a pose", option));
        }
    }
}

bool ModelReader::ReadOption(WordReader& words, Coat& coat, Placement& place) {
    // The word is only looked at here, so one that is not known stays unread for the caller's
    // error message. Paint names are tried first, so a paint called "gloss" would hide that
    // option.
    const std::string& option = words.Peek();
    if (const auto paint = _paints.find(option); paint != _paints.end()) {
        // The whole coat is replaced, gloss included, so a gloss option counts only when it
        // follows the paint.
        coat = paint->second;
    } else if (option.starts_with('#')) {
        coat = ParseColor(words, option);
    } else if (option == "gloss" || option == "at" || option == "turn" || option == "scale" ||
               option == "repeat" || option == "mirror" || option == "detail") {
        (void)words.Word(option);
        if (option == "gloss") coat.gloss = std::clamp(words.Number("the gloss"), 0.0f, 1.0f);
        if (option == "at") place.at = words.Vector("the position");
        if (option == "turn") place.turn = words.Vector("the angles");
        if (option == "repeat") place.repeat = words.Count("the number of copies", 1, 64);
        if (option == "detail") place.detail = std::clamp(words.Number("the detail"), 0.25f, 3.0f);
        if (option == "scale") {
            const float x = words.Number("the scale");
            place.scale = words.PeekIsNumber() ? Vec3(x, words.Number("the scale"), words.Number("the scale"))
                                               : Vec3(x);
        }
        if (option == "mirror") {
            const std::string& axis = words.Word("the axis to mirror across");
            if (axis != "x" && axis != "y" && axis != "z") words.Fail("mirror takes x, y or z");
            // The check above leaves x, y or z, so the subtraction gives 0, 1 or 2.
            place.mirrors.push_back(axis[0] - 'x');
        }
        // These options have already taken their own word; the paints and colours above take
        // theirs after the branches.
        return true;
    } else {
        return false;
    }
    (void)words.Word("a paint");
    return true;
}

/// Reads the words of one shape: its numbers, then the options it shares with every shape and
/// its own.
class ShapeReader {
public:
    using OptionReader = std::function<bool(const std::string&)>;

    ShapeReader(ModelReader& model, WordReader& words, Coat& coat, Placement& place)
        : _model(model), _words(words), _coat(coat), _place(place) {}

    Surface Read(const std::string& shape);

private:
    Surface Ellipsoid();
    Surface Box();
    Surface Torus();
    Surface Lathe();
    Surface Tube();
    Surface Extrusion();
    float Positive(std::string_view what);
    /// Reads options to the end, asking `extra` first about each word.
    void Options(const OptionReader& extra = {});
    bool Flag(const std::string& word, std::string_view name, bool& flag);

    // These refer to variables of ReadPart, so a reader must not outlive that call. The coat and
    // placement are results as much as inputs.
    ModelReader& _model;
    WordReader& _words;
    Coat& _coat;
    Placement& _place;
    std::string _shape;
};

// Besides returning the surface, reading fills in the coat and placement. Every shape reads its
// options before it is built, because the detail among them sets how finely that is done.
Surface ShapeReader::Read(const std::string& shape) {
    _shape = shape;
    if (shape == "ellipsoid") return Ellipsoid();
    if (shape == "box") return Box();
    if (shape == "torus") return Torus();
    if (shape == "lathe") return Lathe();
    if (shape == "tube") return Tube();
    if (shape == "extrude") return Extrusion();
    _words.Fail(fmt::format("'{}' is not a shape: ellipsoid, box, torus, lathe, tube or extrude", shape));
}

float ShapeReader::Positive(std::string_view what) {
    const float value = _words.Number(what);
    if (value <= 0.0f) _words.Fail(fmt::format("{} should be above 0", what));
    return value;
}

// The shape's own words are asked about first and so win over a paint of the same name. The
// callback must take the words it accepts, or the loop would meet the same word again.
void ShapeReader::Options(const OptionReader& extra) {
    while (!_words.AtEnd()) {
        const bool known = (extra && extra(_words.Peek())) || _model.ReadOption(_words, _coat, _place);
        if (!known)
            _words.Fail(fmt::format("'{}' is neither a paint nor an option of {}", _words.Peek(), _shape));
    }
}

// Takes the word only on a match, so several flags can be tried in turn.
bool ShapeReader::Flag(const std::string& word, std::string_view name, bool& flag) {
    if (word != name) return false;
    (void)_words.Word(name);
    flag = true;
    return true;
}

Surface ShapeReader::Ellipsoid() {
    Vec3 radii(Positive("the radius"));
    // One number makes a sphere; a second one means that all three radii are given.
    if (_words.PeekIsNumber()) radii = {radii.x, Positive("the radius"), Positive("the radius")};
    Options();
    return shapes::Ellipsoid(radii, _place.detail);
}

Surface ShapeReader::Box() {
    // The braces make the three reads run from left to right, in the order the recipe gives them.
    const Vec3 size{Positive("the width"), Positive("the height"), Positive("the depth")};
    // With no rounding given it is 15% of the shortest side, so a box of 1 by 0.5 by 0.8 gets
    // 0.075.
    const float round =
        _words.PeekIsNumber() ? _words.Number("the rounding") : std::min({size.x, size.y, size.z}) * 0.15f;
    Options();
    return shapes::RoundedBox(size, round, _place.detail);
}

Surface ShapeReader::Torus() {
    const float ring = Positive("the ring's radius");
    const float tube = Positive("the tube's radius");
    Options();
    return shapes::Torus(ring, tube, _place.detail);
}

Surface ShapeReader::Lathe() {
    const std::vector<Vec2> profile = Pairs(_words, "a lathe's profile of radius,height", 2);
    shapes::Ribs ribs;
    bool sharp = false;
    // The callback writes to the variables above by reference, and Options calls it before the
    // lathe is built from them.
    Options([&](const std::string& word) {
        if (Flag(word, "sharp", sharp)) return true;
        if (word != "ribs") return false;
        (void)_words.Word(word);
        ribs.count = _words.Count("the number of ribs", 2, 24);
        ribs.depth = std::clamp(_words.Number("the depth of the ribs"), 0.0f, 0.5f);
        return true;
    });
    return shapes::Lathe(profile, ribs, sharp, _place.detail);
}

Surface ShapeReader::Tube() {
    std::vector<Vec4> path;
    while (_words.PeekIsTuple()) {
        const auto v = _words.Tuple("a tube's point x,y,z,radius", 4);
        // A negative radius counts as 0.
        path.emplace_back(v[0], v[1], v[2], std::max(0.0f, v[3]));
    }
    if (path.size() < 2) _words.Fail("a tube needs at least 2 points x,y,z,radius");
    bool round = false;
    Options([&](const std::string& word) { return Flag(word, "round", round); });
    return shapes::Tube(path, round, _place.detail);
}

Surface ShapeReader::Extrusion() {
    std::vector<Vec2> outline;
    bool star = false, polygon = false, smooth = false;
    // The outline is either one of two named figures, whose word must come first, or a list of at
    // least 3 points.
    if (Flag(_words.Peek(), "star", star)) {
        const int points = _words.Count("the star's points", 3, 12);
        const float outer = Positive("the star's radius");
        outline = shapes::StarOutline(points, outer, Positive("the star's inner radius"));
    } else if (Flag(_words.Peek(), "polygon", polygon)) {
        const int sides = _words.Count("the number of sides", 3, 32);
        outline = shapes::PolygonOutline(sides, Positive("the radius"));
    } else {
        outline = Pairs(_words, "an outline of x,y", 3);
    }
    float depth = 0.2f, bevel = 0.0f;
    Options([&](const std::string& word) {
        if (Flag(word, "smooth", smooth)) return true;
        if (word != "depth" && word != "bevel") return false;
        const bool isDepth = word == "depth";
        (void)_words.Word(word);
        if (isDepth) depth = Positive("the depth");
        if (!isDepth) bevel = std::max(0.0f, _words.Number("the bevel"));
        return true;
    });
    // Smoothing waits until the options are read, since the detail may follow the word. It works
    // on stars and polygons as well as on drawn outlines.
    if (smooth) {
        // Detail 1 gives 4 steps and detail 3 gives 12; at 0.25 the result of 1 is raised to 2.
        const int steps = std::max(2, static_cast<int>(std::lround(4 * _place.detail)));
        outline = Spline(std::span<const Vec2>(outline), steps, true);
    }
    return shapes::Extrusion(outline, depth, bevel, _place.detail);
}

void ModelReader::ReadPart(WordReader& words, const std::string& shape) {
    Coat coat;
    Placement place;
    const Surface base = ShapeReader(*this, words, coat, place).Read(shape);
    Surface part;
    for (int copy = 0; copy < place.repeat; ++copy) {
        // Copies are spread evenly over a full circle: 4 of them stand at 0, 90, 180 and 270
        // degrees.
        const float around = 360.0f * static_cast<float>(copy) / static_cast<float>(place.repeat);
        Surface one = base;
        // The part is first scaled, turned and moved to its place, then carried around the model's
        // y axis. A part placed on that axis turns on the spot.
        one.Transform(ComposeMatrix(Vec3(0.0f), RotationFromAngles({0, around, 0}), Vec3(1.0f)) *
                      ComposeMatrix(place.at, RotationFromAngles(place.turn), place.scale));
        part.Append(one);
    }
    for (const int axis : place.mirrors) {
        // Each mirror doubles all that is there so far, so x and z together give four of the part,
        // or sixteen if it was also repeated four times.
        Surface mirrored = part;
        Vec3 flip(1.0f);
        flip[axis] = -1.0f;
        mirrored.Transform(glm::scale(Mat4(1.0f), flip));
        part.Append(mirrored);
    }
    AddShaded(_model.mesh, part, coat.Bytes());
    // Counts the whole mesh so far, so the error names the statement that went over the limit.
    const size_t triangles = _model.mesh.indices.size() / 3;
    if (triangles > kTriangleBudget) {
        words.Fail(fmt::format("the model has {} triangles with this part, more than {}", triangles,
                               kTriangleBudget));
    }
}

void ModelReader::Finish(int line) {
    MeshData& mesh = _model.mesh;
    if (mesh.vertices.empty()) throw RecipeError(line, "the recipe makes no shape");
    // Normals stretch inversely, so that a stretched part is shaded as its new shape.
    for (MeshVertex& v : mesh.vertices) {
        v.position *= _stretch;
        // With a stretch of 2 along x, a normal of (0.707, 0.707, 0) becomes (0.447, 0.894, 0),
        // which stands square on the flatter slope.
        v.normal = glm::normalize(v.normal / _stretch);
    }
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const MeshVertex& v : mesh.vertices)
        low = glm::min(low, v.position), high = glm::max(high, v.position);
    const Vec3 size = high - low;
    const float across = std::max({size.x, size.y, size.z});
    if (!_scenery) {
        // Checked after the stretch, on the longest side of the bounding box.
        if (across < kSmallestToy || across > kLargestToy) {
            throw RecipeError(line, fmt::format("the model is {:.2f} units across; a toy should be {} to {}",
                                                across, kSmallestToy, kLargestToy));
        }
        // The middle of the box becomes the origin: a toy from y = 0 to 1 ends up from -0.5 to
        // 0.5. DrawClip turns toys about this point and measures their radius from it.
        const Vec3 centre = (low + high) * 0.5f;
        for (MeshVertex& v : mesh.vertices) v.position -= centre;
    }
    std::vector<Vec3> points;
    points.reserve(mesh.vertices.size());
    for (const MeshVertex& v : mesh.vertices) points.push_back(v.position);
    // Built last, from the final positions; made any earlier, it would not match the mesh that
    // DropPile drops with it.
    mesh.hull = ReducedHull(points);
}

std::string Angles(Vec3 v) {
    return fmt::format(R"({{"x": {}, "y": {}, "z": {}}})", v.x, v.y, v.z);
}

}  // namespace

// Writes the poses as JSON, the tray pose under the "point" keys and the showcase pose under the
// "unlock" keys. The doubled braces come out as single ones.
std::string ModelPose::Encode() const {
    std::string text = fmt::format("{{\n    \"pointScale\": {},\n", trayScale);
    // Left out altogether when the recipe gives the tray pose no position, rather than written as
    // zero.
    if (trayPosition) text += fmt::format("    \"pointPos\": {},\n", Angles(*trayPosition));
    text += fmt::format("    \"pointAngle\": {},\n    \"unlockScale\": {},\n    \"unlockAngle\": {}\n}}\n",
                        Angles(trayAngles), showScale, Angles(showAngles));
    return text;
}

Model BuildModel(std::string_view recipe) {
    // A new reader for each recipe, so paints, stretch and the scenery flag do not carry over.
    return ModelReader().Read(recipe);
}

std::vector<BuiltFile> ModelKind::Build(const SourceFile& source) const {
    // An error in the recipe is thrown here, before either file's contents are made.
    const Model model = BuildModel(source.text);
    return {{source.resource + ".mesh", model.mesh.Encode()},
            {source.resource + ".pose", model.pose.Encode()}};
}

}  // namespace zindora::build
