/*
 * Builds models from short recipe texts and checks what comes out: surfaces, normals, hull, pose,
 * colours and the encoded files, along with the lines that errors name. The geometry is tested by
 * rules that hold for whatever triangles a shape is made of, so finer or coarser shapes need no
 * new expected meshes. A last test looks at how the text is split into statements before shapes
 * are built.
 */
#include "asset_builder/model_recipe.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "asset_builder/convex_hull.h"
#include "asset_builder/recipe_text.h"
#include "asset_builder/shading.h"

namespace zindora::build {
namespace {

struct ShapeCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    const char* recipe;
};

// Besides the plain forms there are those that easily leave a hole or a turned face: a lathe
// profile that never touches the axis, a tube that tapers to radius 0, an outline with a notch,
// and a mirrored shape, since mirroring flips the winding unless it is put right.
const ShapeCase kShapes[] = {
    {"ellipsoid", "ellipsoid 0.4 0.3 0.35 #ff0000"},
    {"box", "box 0.8 0.6 0.7 0.1 #00ff00"},
    {"sharp_box", "box 0.8 0.6 0.7 0 #00ff00"},
    {"torus", "torus 0.3 0.15 #0000ff"},
    {"lathe", "lathe 0,0.4 0.3,0.3 0.45,0 0.3,-0.4 0,-0.4 #ffffff ribs 8 0.2"},
    {"open_lathe", "lathe 0.2,-0.4 0.4,0 0.2,0.4 #ffffff sharp"},
    {"tube", "tube -0.4,0,0,0.1 0,0.3,0,0.2 0.4,0,0,0"},
    {"round_tube", "tube -0.4,0,0,0.1 0.4,0,0,0.15 round"},
    {"extrusion", "extrude star 5 0.5 0.22 depth 0.3 bevel 0.05"},
    {"flat_extrusion", "extrude 0,0 0.6,0 0.6,0.6 0.3,0.2 0,0.6 depth 0.3"},
    {"mirrored", "ellipsoid 0.2 at 0.25 0 0 mirror x turn 0 0 30"},
    {"repeated", "box 0.2 0.2 0.2 at 0.35 0 0 repeat 5"},
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Every edge of a closed surface is walked once each way by the triangles beside it, and a triangle
// a, b, c faces out when cross(b - a, c - a) points away from the shape's inside.
TEST_P(ShapeTest, IsClosedAndFacesOut) {
    const Model model = BuildModel(GetParam().recipe);
    const MeshData& mesh = model.mesh;
    ASSERT_FALSE(mesh.indices.empty());
    // Keyed by position and not by index, because vertices at the same place may be separate ones
    // with different normals or colours, and would look like open edges.
    std::map<std::pair<std::array<std::int32_t, 3>, std::array<std::int32_t, 3>>, int> edges;
    float volume = 0.0f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position,
                   b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        // The signed volume of the tetrahedron from the origin to this triangle. Over a closed
        // surface the parts outside the shape cancel, so the sum is the volume: above zero when
        // the faces point out, below when they are turned in.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
        const std::array corners{PositionKey(a), PositionKey(b), PositionKey(c)};
        for (size_t k = 0; k < 3; ++k) ++edges[{corners[k], corners[(k + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // The two directions must balance, but their count need not be 1, so parts that share an
        // edge still pass.
        ASSERT_TRUE(back != edges.end() && back->second == count) << GetParam().name << ": an edge is open";
    }
    EXPECT_GT(volume, 0.0f);
    for (const MeshVertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModelRecipe, HullHoldsEveryVertexWithFewCorners) {
    const Model model = BuildModel(
        "lathe 0,0.4 0.3,0.3 0.45,0 0.3,-0.4 0,-0.4 #ffffff ribs 8 0.2\n"
        "tube 0,0.3,0,0.05 0.2,0.55,0.1,0.04\n");
    const MeshData& mesh = model.mesh;
    EXPECT_LE(mesh.hull.size(), 40u);
    EXPECT_GE(mesh.hull.size(), 8u);
    // A point is inside when it lies on or behind every plane. The slack of 1e-4 is for rounding.
    // The tube sticks out of the lathe, so a hull around only one statement's shape would fail.
    const std::vector<HullPlane> planes = HullPlanes(mesh.hull);
    ASSERT_FALSE(planes.empty());
    for (const MeshVertex& v : mesh.vertices) {
        for (const HullPlane& plane : planes)
            ASSERT_LE(glm::dot(plane.normal, v.position), plane.offset + 1e-4f);
    }
}

TEST(ModelRecipe, IsCentredWithItsPoseAndColours) {
    const Model model = BuildModel(
        "paint red #ff0000 0.5\n"
        "tray scale 0.7 turn 0 90 0\n"
        "show scale 1.2\n"
        "ellipsoid 0.4 red at 3 1 0\n");
    float lowest = 1.0f;
    for (const MeshVertex& v : model.mesh.vertices) lowest = std::min(lowest, v.position.y);
    // Placed at height 1, the ball would reach down to 0.6; centring the model brings that to
    // -0.4.
    EXPECT_NEAR(lowest, -0.4f, 1e-3f);
    // The paint's 0.5 travels in the alpha channel, 127.5 rounded to 128.
    EXPECT_EQ(model.mesh.vertices.front().color, (std::array<std::uint8_t, 4>{255, 0, 0, 128}));
    EXPECT_FLOAT_EQ(model.pose.trayScale, 0.7f);
    EXPECT_EQ(model.pose.trayAngles, Vec3(0, 90, 0));
    EXPECT_FLOAT_EQ(model.pose.showScale, 1.2f);
    EXPECT_NE(model.pose.Encode().find("\"pointAngle\": {\"x\": 0, \"y\": 90, \"z\": 0}"), std::string::npos);
}

TEST(ModelRecipe, SameRecipeGivesTheSameBytes) {
    const char* recipe = "box 0.6 0.5 0.6 #336699\nlathe 0,0.5 0.2,0.45 0,0.3 ribs 5 0.2\n";
    const ModelKind kind;
    const SourceFile source{"duck.model", "Elements/duck", recipe};
    const auto first = kind.Build(source);
    const auto second = kind.Build(source);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].path, "Elements/duck.mesh");
    EXPECT_EQ(first[1].path, "Elements/duck.pose");
    EXPECT_EQ(first[0].bytes, second[0].bytes);
    EXPECT_EQ(first[1].bytes, second[1].bytes);
    // Reads the mesh back from its own bytes, so the hull must have been written with it.
    const MeshData decoded = MeshData::Decode(first[0].bytes);
    EXPECT_FALSE(decoded.hull.empty());
}

struct BadCase {
    const char* recipe;
    int line;
    const char* says;
};

TEST(ModelRecipe, BadRecipeNamesItsLine) {
    const BadCase cases[] = {
        {"ellipsoid 0.4\n\nelipsoid 0.3\n", 3, "not a shape"},
        {"# a comment\nbox 0.5 0.5 #zz0000\n", 2, "depth"},
        {"box 0.5 0.5 0.5 #ff0000 glos 0.4\n", 1, "'glos'"},
        {"paint red #ff0000\nlathe 0,0.3\n", 2, "at least 2 points"},
        {"tube 0,0,0,0.1\n  0.5,0,0\n", 1, "x,y,z,radius"},
        {"ellipsoid 0.4 repeat 0\n", 1, "from 1 to 64"},
        {"ellipsoid 1\n", 1, "units across"},
        {"ellipsoid 0.05 at 0.4 0 0 repeat 10\nellipsoid 0.3 repeat 64\n", 2, "more than 2000"},
        {"tray scale 0.5 spin 3\nellipsoid 0.4\n", 1, "'spin'"},
        {"stretch 1 0 1\nellipsoid 0.4\n", 1, "more than 0"},
        {"stretch 1 4 1\nellipsoid 0.3\n", 2, "units across"},
    };
    for (const BadCase& bad : cases) {
        try {
            (void)BuildModel(bad.recipe);
            ADD_FAILURE() << bad.recipe << " was taken";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.Line(), bad.line) << bad.recipe;
            EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos) << error.what();
            EXPECT_TRUE(error.Where("toy.model").starts_with(fmt::format("toy.model:{}: ", bad.line)));
        }
    }
}

// A stretched ball is an egg, and is shaded as one: its normals lean away from the long axis.
TEST(ModelRecipe, StretchShapesAndShadesTheWholeModel) {
    // The ball of radius 0.25 gets half axes of 0.25, 0.5 and 0.25, whose squares are the divisors
    // below.
    const Model egg = BuildModel("stretch 1 2 1\nellipsoid 0.25 #ffffff\n");
    float top = 0.0f;
    for (const MeshVertex& v : egg.mesh.vertices) {
        top = std::max(top, v.position.y);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
        // On an ellipsoid the normal at (x, y, z) leans as (x / a^2, y / b^2, z / c^2).
        const Vec3 expected = glm::normalize(v.position / Vec3(0.0625f, 0.25f, 0.0625f));
        // Within about 8 degrees of the true normal. Normals left as the ball's would fail:
        // halfway up, at 45 degrees on the ball, they give only about 0.95.
        EXPECT_GT(glm::dot(v.normal, expected), 0.99f);
    }
    EXPECT_NEAR(top, 0.5f, 1e-3f);
}

TEST(ModelRecipe, ContinuationLinesJoinTheirStatement) {
    // An indented line carries on the statement above it, so the lathe has its name, four points
    // and a colour, six words. A # is a colour inside a statement when digits follow it directly,
    // but starts a comment before a space or at the start of a line. The box therefore becomes the
    // second statement and keeps its own line, 4.
    const auto statements =
        SplitStatements("lathe 0,1 1,0  # a profile\n    1,-1 0,-1 #ff0000\n#ffffff alone\nbox 1 1 1\n");
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0].words.size(), 6u);
    EXPECT_EQ(statements[0].words.back(), "#ff0000");
    EXPECT_EQ(statements[1].line, 4);
}

}  // namespace
}  // namespace zindora::build
