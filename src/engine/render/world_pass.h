#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mesh_store.h"
#include "engine/render/shader_program.h"
#include "engine/render/shadow_map.h"
#include "engine/render/stream_buffer.h"
#include "engine/render/world_draw_list.h"

namespace zindora {

class RenderTarget;
class TextureStore;
struct Camera;

/// Draws the world as one camera sees it: the sun's depth first, then the lit meshes and cubes
/// instanced by mesh and texture, then the outlines, then the blended sprites, lines and particles.
class WorldPass {
public:
    WorldPass();
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    void Draw(const WorldDrawList& list, const Camera& camera, const MeshStore& meshes,
              const TextureStore& textures, const RenderTarget& target, int& drawCalls);

private:
    /// Instances of one mesh, or of the cube with one texture, next to each other in the buffer.
    struct Group {
        MeshId mesh = 0;
        TextureId texture = kWhiteTexture;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        bool castsShadow = true;
    };
    struct OutlinedInstance {
        std::uint32_t instance = 0;
        MeshId mesh = 0;
        Outline outline;
    };
    struct LitUniforms {
        GLint viewProjection, lightMatrix, shadows, shadowTexel, toSun, sun, sky, ground, highlight, exposure;
    };

    void Gather(const WorldDrawList& list, std::uint32_t layerMask, const MeshStore& meshes);
    void GatherMeshes(std::span<const MeshItem> items, std::uint32_t layerMask, const MeshStore& meshes);
    void GatherCubes(std::span<const CubeItem> cubes, std::uint32_t layerMask);
    void DrawShadows(const Mat4& sunViewProjection, const MeshStore& meshes, int& drawCalls);
    void DrawLit(const WorldDrawList& list, const Camera& camera, const Mat4& sunViewProjection,
                 const MeshStore& meshes, const TextureStore& textures, int& drawCalls);
    void DrawOutlines(const Camera& camera, const MeshStore& meshes, int& drawCalls);
    void DrawBlended(const WorldDrawList& list, const Camera& camera, const TextureStore& textures,
                     int& drawCalls);
    /// `textures` null draws depth only; `castersOnly` leaves out what casts no shadow.
    void DrawGroups(const MeshStore& meshes, const TextureStore* textures, bool castersOnly, int& drawCalls);

    ShaderProgram _lit;
    LitUniforms _litUniforms{};
    ShaderProgram _depth;
    GLint _depthViewProjection;
    ShaderProgram _outline;
    GLint _outlineViewProjection, _outlinePush, _outlineColor;
    ShaderProgram _quads;
    GLint _quadsViewProjection;
    ShadowMap _shadowMap;
    StreamBuffer _instanceBuffer{GL_ARRAY_BUFFER};
    GLuint _quadArray = 0;
    StreamBuffer _quadVertices{GL_ARRAY_BUFFER};
    StreamBuffer _quadIndices{GL_ELEMENT_ARRAY_BUFFER};

    std::vector<std::uint32_t> _order;
    std::vector<MeshStore::Instance> _instances;
    std::vector<Group> _groups;
    std::vector<OutlinedInstance> _outlined;
};

}  // namespace zindora
