#pragma once

#include <vector>

#include "engine/core/mesh_data.h"

namespace zindora {

/// The normals an outline pushes a model out along. Where a mesh splits a corner into several
/// vertices, each with its face's normal, pushing those apart would tear the outline open; here all
/// vertices at one position share the normalised sum of their normals (zero when they cancel out).
[[nodiscard]] std::vector<Vec3> SmoothNormals(const MeshData& mesh);

}  // namespace zindora
