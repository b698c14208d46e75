#pragma once

#include <span>
#include <vector>

#include "engine/core/mesh_data.h"
#include "engine/render/gl.h"
#include "engine/render/texture_id.h"

namespace zindora {

/// The meshes on the GPU, by id, each with the smoothed normals its outline needs, worked out once
/// when it arrives. Models share one mesh however many pieces show it. Id 0 is the textured cube.
class MeshStore {
public:
    /// The per-instance attributes, fed from one buffer for all meshes of a frame.
    struct Instance {
        Mat4 matrix{1.0f};
        /// Linear colour.
        Vec4 tint{1.0f};
        /// The region of the texture its faces show: offset in xy, size in zw. Pictures that share an
        /// atlas page draw in one call.
        Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    };

    static constexpr MeshId kCube = 0;

    MeshStore();
    ~MeshStore();
    MeshStore(const MeshStore&) = delete;
    MeshStore& operator=(const MeshStore&) = delete;

    /// Throws when the mesh has no triangles, or stored normals do not match its vertices.
    MeshId Add(const MeshData& mesh, std::span<const Vec3> smoothNormals = {});
    void Remove(MeshId id);
    [[nodiscard]] bool Has(MeshId id) const { return id < _entries.size() && _entries[id].vertexArray != 0; }

    /// Binds the mesh with its instances starting at `firstInstance` of the instance buffer, and
    /// returns its index count.
    GLsizei Bind(MeshId id, GLuint instanceBuffer, size_t firstInstance) const;
    [[nodiscard]] size_t TriangleCount(MeshId id) const;

private:
    struct Entry {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };

    MeshId Store(const Entry& entry);
    void Release(Entry& entry);

    std::vector<Entry> _entries;
};

}  // namespace zindora
