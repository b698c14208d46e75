/*
 * Collects a frame's world geometry, turning sprites, polylines and particles into quads in shared
 * vertex and index lists. `AddQuad` only appends geometry; its callers then report the number of
 * new indices to `ExtendBatch`, once per sprite, line or particle set. Indices must be pushed
 * before that call, since a new batch's start is counted back from the end of the list.
 */
#include "engine/render/world_draw_list.h"

#include <cmath>

#include "engine/render/ui_draw_list.h"

namespace zindora {

// `lighting` is not reset here, so it carries over until it is assigned again.
void WorldDrawList::Clear() {
    _meshes.clear();
    _cubes.clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void WorldDrawList::AddQuad(const std::array<Vec3, 4>& corners, const Rect& uv, const Color& color) {
    // Pictures count rows from the top, so the bottom corners take the region's lower edge.
    const std::array<Vec2, 4> uvs{Vec2(uv.min.x, uv.max.y), uv.max, Vec2(uv.max.x, uv.min.y), uv.min};
    const auto bytes = ColorBytes(color);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) _vertices.push_back({corners[i], uvs[i], bytes});
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(first + corner);
}

void WorldDrawList::AddSprite(const WorldSprite& sprite) {
    const auto corner = [&](float x, float z) { return Vec3(sprite.matrix * Vec4(x, 0.0f, z, 1.0f)); };
    AddQuad({corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)}, sprite.uv,
            sprite.color);
    ExtendBatch(sprite.texture, sprite.blend, sprite.layer, 6);
}

void WorldDrawList::AddPolyline(std::span<const Vec3> points, float width, const Color& color,
                                std::uint32_t layer) {
    if (points.size() < 2) return;
    // Each segment is its own quad; at a bend the two overlap, which a thin line never shows.
    const float half = width * 0.5f;
    std::uint32_t added = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        const Vec2 along(to.x - from.x, to.z - from.z);
        const float length = std::hypot(along.x, along.y);
        // Repeated points, and points that differ only in height, have no direction in the x-z
        // plane; skipping them avoids a division by zero below.
        if (length <= 0.0f) continue;
        // The direction turned a quarter and scaled to half the width: from x = 0 to x = 4 with
        // width 1, `side` is (0, 0, 0.5).
        const Vec3 side = Vec3(-along.y, 0.0f, along.x) * (half / length);
        AddQuad({from - side, to - side, to + side, from + side}, Rect{{0, 0}, {1, 1}}, color);
        added += 6;
    }
    if (added > 0) ExtendBatch(kWhiteTexture, Blend::Alpha, layer, added);
}

void WorldDrawList::AddParticles(TextureId texture, std::span<const Particle> particles, Blend blend,
                                 std::uint32_t layer) {
    for (const Particle& particle : particles) {
        const float radians = glm::radians(particle.degrees);
        const Vec2 half = particle.size * 0.5f;
        // Positive degrees turn from +x towards +z: at 90, `across` points along +z and `up` along
        // -x.
        const Vec3 across = Vec3(std::cos(radians), 0.0f, std::sin(radians)) * half.x;
        const Vec3 up = Vec3(-std::sin(radians), 0.0f, std::cos(radians)) * half.y;
        const Vec3 p = particle.position;
        AddQuad({p - across - up, p + across - up, p + across + up, p - across + up}, particle.uv,
                particle.color);
    }
    if (!particles.empty())
        ExtendBatch(texture, blend, layer, static_cast<std::uint32_t>(particles.size() * 6));
}

void WorldDrawList::ExtendBatch(TextureId texture, Blend blend, std::uint32_t layer,
                                std::uint32_t indexCount) {
    WorldBatch* last = _batches.empty() ? nullptr : &_batches.back();
    // Only the last batch may grow. Joining an earlier one would change the blending order, and
    // its indices would no longer be one unbroken run.
    if (last != nullptr && last->texture == texture && last->blend == blend && last->layer == layer) {
        last->indexCount += indexCount;
        return;
    }
    _batches.push_back(
        {texture, blend, layer, static_cast<std::uint32_t>(_indices.size()) - indexCount, indexCount});
}

}  // namespace zindora
