#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zindora {

struct MeshVertex {
    Vec3 position{};
    Vec3 normal{};
    /// sRGB red, green and blue, then how glossy the surface is.
    std::array<std::uint8_t, 4> color{};
};

/// A model as the asset builder writes it to a ".mesh" file, and as drawing and physics read it.
/// For a triangle a, b, c, `cross(b - a, c - a)` points out of the model.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    /// The corners of a reduced convex hull, for the collider.
    std::vector<Vec3> hull;

    [[nodiscard]] std::string Encode() const;
    /// Throws when the bytes are not a sound mesh.
    [[nodiscard]] static MeshData Decode(std::string_view bytes);
};

}  // namespace zindora
