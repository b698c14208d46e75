/*
 * Keeps every mesh as one entry of GL objects, where the entry's index is the mesh's id. Both the
 * constructor and Add follow one order: bind a new vertex array, let Fill upload and bind its two
 * buffers, then let Attribute record the layout. Remove empties an entry without moving the
 * others, and Store hands the emptied index out again. Bind adds the per-instance attributes just
 * before a draw, because they point into a buffer the caller owns. All of this needs a current GL
 * context, the destructor included.
 */
#include "engine/render/mesh_store.h"

#include <cstddef>

#include "engine/core/error.h"
#include "engine/render/primitives.h"
#include "engine/render/shaders.h"
#include "engine/render/smooth_normals.h"

namespace zindora {
namespace {

// One interleaved vertex as uploaded. The attribute calls in Add take their offsets from offsetof,
// so fields may move, but a changed type or count needs the matching call changed too.
struct GpuVertex {
    Vec3 position{};
    Vec3 normal{};
    std::array<std::uint8_t, 4> color{};
    Vec3 smoothNormal{};
};

// GL stores the buffer bound to GL_ARRAY_BUFFER at this moment in the vertex array bound at this
// moment, so both must be bound before the call.
void Attribute(GLuint slot, GLint size, GLenum type, GLboolean normalized, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalized, stride, BufferOffset(offset));
}

// Leaves the vertex buffer bound, which the Attribute calls that follow depend on.
template <class Vertex, class Index>
void Fill(GLuint vertices, GLuint indices, const std::vector<Vertex>& vertexData,
          const std::vector<Index>& indexData) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size() * sizeof(Vertex)),
                 vertexData.data(), GL_STATIC_DRAW);
    // The index buffer's binding is part of the vertex array's state, so the mesh's own vertex
    // array must already be bound, or the draw would find no indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexData.size() * sizeof(Index)),
                 indexData.data(), GL_STATIC_DRAW);
}

}  // namespace

// The entry is pushed straight into the empty list and so gets index 0, which is kCube.
MeshStore::MeshStore() {
    const TexturedCubeMesh cube = TexturedCubeMesh::Make();
    Entry entry;
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertices);
    glGenBuffers(1, &entry.indices);
    glBindVertexArray(entry.vertexArray);
    Fill(entry.vertices, entry.indices, cube.vertices, cube.indices);
    constexpr auto stride = static_cast<GLsizei>(sizeof(TexturedVertex));
    Attribute(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, offsetof(TexturedVertex, position));
    Attribute(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, offsetof(TexturedVertex, normal));
    Attribute(shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride, offsetof(TexturedVertex, uv));
    // Unbinding keeps a later index buffer binding from landing in this mesh's vertex array.
    glBindVertexArray(0);
    entry.indexCount = static_cast<GLsizei>(cube.indices.size());
    _entries.push_back(entry);
}

MeshStore::~MeshStore() {
    for (Entry& entry : _entries) Release(entry);
}

// Both checks come before any GL object is made, so a rejected mesh leaves nothing behind. Without
// stored normals they are computed from the mesh.
MeshId MeshStore::Add(const MeshData& mesh, std::span<const Vec3> smoothNormals) {
    if (mesh.indices.empty()) throw Error("a mesh without triangles cannot be drawn");
    if (!smoothNormals.empty() && smoothNormals.size() != mesh.vertices.size()) {
        throw Error("{} stored outline normals for a mesh of {} vertices", smoothNormals.size(),
                    mesh.vertices.size());
    }
    const std::vector<Vec3> smooth = smoothNormals.empty()
                                         ? SmoothNormals(mesh)
                                         : std::vector<Vec3>(smoothNormals.begin(), smoothNormals.end());
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        vertices.push_back({v.position, v.normal, v.color, smooth[i]});
    }
    Entry entry;
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertices);
    glGenBuffers(1, &entry.indices);
    glBindVertexArray(entry.vertexArray);
    Fill(entry.vertices, entry.indices, vertices, mesh.indices);
    constexpr auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    Attribute(shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, position));
    Attribute(shaders::kNormal, 3, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, normal));
    // Normalized bytes reach the shader as 0 to 1, so 255 arrives as 1.0.
    Attribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetof(GpuVertex, color));
    Attribute(shaders::kSmoothNormal, 3, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, smoothNormal));
    glBindVertexArray(0);
    entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
    return Store(entry);
}

// The cube, unknown ids and ids already removed are ignored. A removed id may come back from a
// later Add for a different mesh, so callers must drop their copies.
void MeshStore::Remove(MeshId id) {
    if (id == kCube || !Has(id)) return;
    Release(_entries[id]);
}

// The starting instance is expressed by moving the attribute offsets, so they are set again at
// every call: at 96 bytes an instance, instance 10 starts at byte 960. The vertex array stays
// bound for the caller's draw, and an id beyond the list throws.
GLsizei MeshStore::Bind(MeshId id, GLuint instanceBuffer, size_t firstInstance) const {
    const Entry& entry = _entries.at(id);
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    const size_t base = firstInstance * sizeof(Instance);
    // A matrix attribute fills four consecutive slots, one for each column, here 16 bytes apart. A
    // divisor of 1 advances them once an instance instead of once a vertex.
    for (GLuint column = 0; column < 4; ++column) {
        Attribute(shaders::kModel + column, 4, GL_FLOAT, GL_FALSE, stride, base + column * sizeof(Vec4));
        glVertexAttribDivisor(shaders::kModel + column, 1);
    }
    Attribute(shaders::kTint, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Instance, tint));
    glVertexAttribDivisor(shaders::kTint, 1);
    Attribute(shaders::kUvRect, 4, GL_FLOAT, GL_FALSE, stride, base + offsetof(Instance, uvRect));
    glVertexAttribDivisor(shaders::kUvRect, 1);
    return entry.indexCount;
}

size_t MeshStore::TriangleCount(MeshId id) const {
    return Has(id) ? _entries[id].indexCount / 3 : 0;
}

// The search starts at 1 because 0 belongs to the cube. The first emptied entry is reused, so the
// list grows only when none is free.
MeshId MeshStore::Store(const Entry& entry) {
    for (size_t id = 1; id < _entries.size(); ++id) {
        if (_entries[id].vertexArray == 0) {
            _entries[id] = entry;
            return static_cast<MeshId>(id);
        }
    }
    _entries.push_back(entry);
    return static_cast<MeshId>(_entries.size() - 1);
}

void MeshStore::Release(Entry& entry) {
    if (entry.vertexArray == 0) return;
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertices);
    glDeleteBuffers(1, &entry.indices);
    // Zeroed names make Has answer false, let Store reuse the entry and turn a second Release into
    // a no-op.
    entry = {};
}

}  // namespace zindora
