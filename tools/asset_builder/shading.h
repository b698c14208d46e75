#pragma once

#include <array>
#include <cstdint>

#include "asset_builder/surface.h"
#include "engine/core/mesh_data.h"

namespace zindora::build {

/// Adds one part of a model to the mesh with its own vertices, so that parts meet at hard edges.
/// Within the part, normals are smooth across edges that bend less than `creaseDegrees`, so that a
/// flat end of a tube stays crisp while its side stays round. `color` is sRGB bytes, then gloss.
void AddShaded(MeshData& mesh, const Surface& surface, std::array<std::uint8_t, 4> color,
               float creaseDegrees = 50.0f);

/// Positions rounded onto a fine grid, so that points that coincide compare equal.
[[nodiscard]] std::array<std::int32_t, 3> PositionKey(Vec3 position);

}  // namespace zindora::build
