/*
 * Checks the geometry that the world list makes from sprites, particles and polylines. Each
 * sprite, particle or polyline segment becomes a quad of four vertices and six indices, and
 * neighbours join a batch while texture, blend and layer agree.
 */
#include "engine/render/world_draw_list.h"

#include <array>

#include <gtest/gtest.h>

namespace zindora {
namespace {

TEST(WorldDrawList, BatchesBlendedGeometryByTextureBlendAndLayer) {
    WorldDrawList list;
    list.AddSprite({1, Mat4(1.0f)});
    list.AddSprite({1, ComposeMatrix({2, 0, 0}, kNoRotation, Vec3(1))});
    std::array<Particle, 3> sparks{};
    list.AddParticles(1, sparks, Blend::Additive);
    list.AddParticles(1, sparks, Blend::Additive);
    WorldSprite onTop{1, Mat4(1.0f)};
    // Texture and blend match the first sprites, so the layer is what sets this one apart.
    onTop.layer = 2;
    list.AddSprite(onTop);
    const std::array<Vec3, 3> line{{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}};
    list.AddPolyline(line, 0.2f, kWhite);
    ASSERT_EQ(list.Batches().size(), 4u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    // Two calls of three particles end up in one batch: 6 quads of 6 indices.
    EXPECT_EQ(list.Batches()[1].indexCount, 36u);
    EXPECT_EQ(list.Batches()[2].layer, 2u);
    EXPECT_EQ(list.Batches()[3].indexCount, 12u);
    EXPECT_EQ(list.Vertices().size(), 4u * (2 + 6 + 1 + 2));
}

TEST(WorldDrawList, APolylineIsAsWideAsAskedAndSkipsRepeatedPoints) {
    WorldDrawList list;
    // The first two points are equal and give a segment without a direction, so only the one of
    // length 3 may become a quad.
    const std::array<Vec3, 3> line{{{0, 1, 0}, {0, 1, 0}, {0, 1, 3}}};
    list.AddPolyline(line, 0.5f, kWhite);
    const auto v = list.Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Vertices 0 and 3 lie across the line and 0 and 1 along it.
    EXPECT_NEAR(glm::distance(v[0].position, v[3].position), 0.5f, 1e-6f);
    EXPECT_NEAR(glm::distance(v[0].position, v[1].position), 3.0f, 1e-6f);
    EXPECT_EQ(v[0].position.y, 1.0f);
}

TEST(WorldDrawList, ASpriteFollowsItsMatrix) {
    WorldDrawList list;
    list.AddSprite({0, ComposeMatrix({1, 2, 3}, RotationFromAngles({0, 90, 0}), {2, 1, 4})});
    Vec3 middle(0.0f);
    for (const WorldVertex& v : list.Vertices()) middle += v.position / 4.0f;
    EXPECT_NEAR(glm::distance(middle, Vec3(1, 2, 3)), 0.0f, 1e-5f);
    // Turned a quarter about y, its 4-unit side now runs along x.
    EXPECT_NEAR(std::abs(list.Vertices()[0].position.x - list.Vertices()[2].position.x), 4.0f, 1e-5f);
}

}  // namespace
}  // namespace zindora
