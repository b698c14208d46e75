/*
 * Checks the generated shapes as solids: that their surfaces have no holes, that their triangles
 * and normals face outward, and that they keep the size asked for within a limit on triangles. The
 * helpers walk the index list three at a time and look only at positions and normals, so they
 * serve for a shape just made as well as for one cut back out of a combined model. The shapes must
 * be centred on the origin for the outward check to mean anything. The textured cube and the
 * smoothed normals are checked on their own data.
 */
#include "engine/render/primitives.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/render/smooth_normals.h"

namespace zindora {
namespace {

using Point = std::tuple<float, float, float>;

// A tuple has the ordering that a map key needs and Vec3 is not asked for. The comparison is
// exact, so corners count as welded only when their coordinates are equal to the last bit.
Point Key(Vec3 p) {
    return {p.x, p.y, p.z};
}

/// Closed: every edge, between welded positions, is walked once each way.
bool IsClosed(const MeshData& mesh) {
    // Counts directed edges by position rather than by index, because vertices are split wherever
    // normals differ.
    std::map<std::pair<Point, Point>, int> edges;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const Point from = Key(mesh.vertices[mesh.indices[i + k]].position);
            const Point to = Key(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
            ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // An edge without its reverse borders a hole, and a count of two means a neighbour is
        // wound the wrong way or a triangle is doubled. A mesh without triangles passes.
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return true;
}

/// Every triangle agrees with its corners' normals and, on a convex shape, faces away from its middle.
void ExpectOutward(const MeshData& mesh, bool convex = true) {
    // Counted instead of checked one by one, so a shape turned inside out gives one failure and
    // not hundreds.
    int inward = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Measured from the origin, so this works as a direction outward only for a shape centred
        // there.
        const Vec3 middle = (a.position + b.position + c.position) / 3.0f;
        // Zero counts as inward too, so a triangle without area is caught as well.
        if ((convex && glm::dot(face, middle) <= 0.0f) ||
            glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f)
            ++inward;
    }
    EXPECT_EQ(inward, 0);
    for (const MeshVertex& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
}

struct ShapeCase {
    std::string name;
    std::function<MeshData()> make;
    // The highest number of triangles allowed, not the number expected.
    size_t triangleBudget;
    // False for a shape such as the torus, whose inner side rightly faces its middle; there only
    // the normals are compared with the winding.
    bool convex = true;
};

TEST(Primitives, AreClosedFaceOutwardAndStayWithinBudget) {
    const Paint paint{Color{1, 0, 0, 1}, 0.5f};
    for (const ShapeCase& c : {
             ShapeCase{"sphere", [&] { return primitives::Ellipsoid(Vec3(0.5f), paint); }, 1100},
             ShapeCase{"ellipsoid",
                       [&] {
                           return primitives::Ellipsoid({0.6f, 0.2f, 0.4f}, paint, 12, 8);
                       },
                       200},
             ShapeCase{"rounded box",
                       [&] {
                           return primitives::RoundedBox({1, 0.6f, 0.8f}, 0.1f, paint);
                       },
                       1200},
             ShapeCase{"round ends",
                       [&] {
                           return primitives::RoundedBox({0.4f, 1, 0.4f}, 0.2f, paint, 3);
                       },
                       800},
             ShapeCase{"torus", [&] { return primitives::Torus(0.3f, 0.12f, paint); }, 1500, false},
         }) {
        SCOPED_TRACE(c.name);
        const MeshData mesh = c.make();
        EXPECT_TRUE(IsClosed(mesh));
        ExpectOutward(mesh, c.convex);
        EXPECT_LE(mesh.indices.size() / 3, c.triangleBudget);
        // The fourth byte carries the paint's second value, 0.5 rounded to 128, and not the
        // colour's alpha, which is 1.
        EXPECT_EQ(mesh.vertices.front().color, (std::array<std::uint8_t, 4>{255, 0, 0, 128}));
    }
}

TEST(Primitives, KeepTheirSize) {
    const Paint paint;
    // The largest distance from the origin along each axis, which is half the size of a centred
    // shape.
    const auto extent = [](const MeshData& mesh) {
        Vec3 high(0.0f);
        for (const MeshVertex& v : mesh.vertices) high = glm::max(high, glm::abs(v.position));
        return high;
    };
    // The rounded box takes full side lengths, with the rounding inside them, while the ellipsoid
    // takes radii. The torus reaches 0.3 + 0.1 = 0.4 sideways and only the tube's 0.1 upward.
    EXPECT_NEAR(
        glm::distance(extent(primitives::RoundedBox({1, 0.6f, 0.8f}, 0.1f, paint)), Vec3(0.5f, 0.3f, 0.4f)),
        0.0f, 1e-5f);
    EXPECT_NEAR(
        glm::distance(extent(primitives::Ellipsoid({0.6f, 0.2f, 0.4f}, paint)), Vec3(0.6f, 0.2f, 0.4f)), 0.0f,
        1e-5f);
    EXPECT_NEAR(glm::distance(extent(primitives::Torus(0.3f, 0.1f, paint)), Vec3(0.4f, 0.1f, 0.4f)), 0.0f,
                1e-5f);
}

// A scale of -1 along x turns the winding round, so Append has to reverse the triangles to keep
// them outward. The uneven scale of 2 along y also means normals cannot be treated like positions
// and must come out at length 1 again.
TEST(Primitives, AppendingMovesNormalsAndKeepsMirroredPartsOutward) {
    MeshData model = primitives::Ellipsoid(Vec3(0.3f), {}, 10, 6);
    const size_t before = model.vertices.size();
    const Mat4 mirrored = ComposeMatrix({1, 0, 0}, kNoRotation, {-1, 2, 1});
    primitives::Append(model, primitives::Ellipsoid(Vec3(0.3f), {}, 10, 6), mirrored);
    EXPECT_EQ(model.vertices.size(), before * 2);
    MeshData part;
    part.vertices.assign(model.vertices.begin() + static_cast<ptrdiff_t>(before), model.vertices.end());
    // Both halves come from the same shape, so the appended part begins exactly at the middle of
    // the index list. Its indices count from the start of the whole model and are brought back to
    // zero here.
    for (size_t i = model.indices.size() / 2; i < model.indices.size(); ++i) {
        part.indices.push_back(static_cast<std::uint16_t>(model.indices[i] - before));
    }
    // Takes the offset away again, since ExpectOutward measures from the origin.
    for (MeshVertex& v : part.vertices) v.position -= Vec3(1, 0, 0);
    ExpectOutward(part);
}

TEST(TexturedCube, ShowsEachFaceOutwardWithItsPictureUpright) {
    const TexturedCubeMesh cube = TexturedCubeMesh::Make();
    ASSERT_EQ(cube.indices.size(), 36u);
    for (size_t i = 0; i < cube.indices.size(); i += 3) {
        const TexturedVertex& a = cube.vertices[cube.indices[i]];
        const TexturedVertex& b = cube.vertices[cube.indices[i + 1]];
        const TexturedVertex& c = cube.vertices[cube.indices[i + 2]];
        EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0.0f);
    }
    // On the top face, seen from above, the picture's top row (v = 0) lies towards +z and u runs along +x.
    for (const TexturedVertex& v : cube.vertices) {
        if (v.normal != Vec3(0, 1, 0)) continue;
        EXPECT_EQ(v.uv.y, v.position.z > 0 ? 0.0f : 1.0f);
        EXPECT_EQ(v.uv.x, v.position.x > 0 ? 1.0f : 0.0f);
    }
}

// The first three vertices share a position, so each gets (1, 1, 1) at unit length. The fourth
// stands alone and keeps its own normal.
TEST(SmoothNormals, ACornerSplitInThreeSharesTheSumOfItsFaces) {
    MeshData cube;
    const std::array<Vec3, 3> faces{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (const Vec3 normal : faces) cube.vertices.push_back({{0.5f, 0.5f, 0.5f}, normal, {}});
    cube.vertices.push_back({{0.5f, -0.5f, 0.5f}, {1, 0, 0}, {}});
    // These two share a position with opposite normals, so their sum is zero. Bringing that to
    // unit length would divide by zero; the result has to be a zero vector instead.
    cube.vertices.push_back({{-0.5f, 0.5f, 0.5f}, {0, 0, 1}, {}});
    cube.vertices.push_back({{-0.5f, 0.5f, 0.5f}, {0, 0, -1}, {}});
    const std::vector<Vec3> smooth = SmoothNormals(cube);
    const Vec3 corner = glm::normalize(Vec3(1, 1, 1));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(glm::distance(smooth[static_cast<size_t>(i)], corner), 0.0f, 1e-6f);
    EXPECT_EQ(smooth[3], Vec3(1, 0, 0));
    // Normals that cancel out push nowhere.
    EXPECT_EQ(smooth[4], Vec3(0.0f));
    EXPECT_EQ(smooth[5], Vec3(0.0f));
}

}  // namespace
}  // namespace zindora
