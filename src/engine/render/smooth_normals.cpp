/*
 * Sorts vertex indices by position so that equal positions lie side by side, then gives each run
 * one shared normal. The mesh isn't changed, and the result keeps the order of its vertices.
 */
#include "engine/render/smooth_normals.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace zindora {

std::vector<Vec3> SmoothNormals(const MeshData& mesh) {
    constexpr float kShortest = 1e-5f;
    const auto& vertices = mesh.vertices;
    std::vector<Vec3> normals(vertices.size());
    std::vector<size_t> order(vertices.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto key = [&](size_t i) {
        const Vec3& p = vertices[i].position;
        return std::tie(p.x, p.y, p.z);
    };
    std::ranges::sort(order, [&](size_t a, size_t b) { return key(a) < key(b); });
    for (size_t start = 0; start < order.size();) {
        size_t end = start + 1;
        while (end < order.size() && vertices[order[end]].position == vertices[order[start]].position) ++end;
        // A vertex alone at its position keeps its normal as stored, without normalising.
        Vec3 sum = vertices[order[start]].normal;
        if (end - start > 1) {
            sum = Vec3(0.0f);
            for (size_t k = start; k < end; ++k) sum += vertices[order[k]].normal;
            const float length = glm::length(sum);
            // Normals (1, 0, 0) and (0, 1, 0) give about (0.707, 0.707, 0). A near-zero sum can't
            // be divided reliably; zero tells the outline shader not to push.
            sum = length > kShortest ? sum / length : Vec3(0.0f);
        }
        for (size_t k = start; k < end; ++k) normals[order[k]] = sum;
        start = end;
    }
    return normals;
}

}  // namespace zindora
