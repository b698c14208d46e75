/*
 * Draws one camera's view of a world list in a fixed order: sun shadow depth, lit meshes and
 * cubes, stencil outlines, then blended quads. `Gather` filters items by the camera's layer mask
 * and sorts them into groups over one instance array, which is uploaded once and read by the
 * shadow, lit and outline steps alike. Outlines and quads are tested against the depth the lit
 * step wrote, so they must follow it. GL state carries over between steps: `DrawOutlines` relies
 * on the depth test being on and blending off, as `DrawLit` leaves them.
 */
#include "engine/render/world_pass.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/shaders.h"
#include "engine/render/texture_store.h"

namespace zindora {
namespace {

// Travels as the fourth component of the constant colour that `DrawGroups` sets for cubes.
constexpr float kCubeGloss = 0.1f;

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Strength is applied after decoding, so doubling it doubles the light; the result may exceed 1.
Vec3 LinearColor(const Color& c, float strength = 1.0f) {
    return Vec3(Linear(c.r), Linear(c.g), Linear(c.b)) * strength;
}

GLenum DepthFunction(DepthTest test) {
    switch (test) {
        case DepthTest::Never: return GL_NEVER;
        case DepthTest::Less: return GL_LESS;
        case DepthTest::Equal: return GL_EQUAL;
        case DepthTest::LessEqual: return GL_LEQUAL;
        case DepthTest::Greater: return GL_GREATER;
        case DepthTest::NotEqual: return GL_NOTEQUAL;
        case DepthTest::GreaterEqual: return GL_GEQUAL;
        // Outlines keep the depth test enabled, so `Disabled` becomes a comparison that lets every
        // fragment through.
        case DepthTest::Disabled:
        case DepthTest::Always: return GL_ALWAYS;
    }
    return GL_ALWAYS;
}

void QuadAttribute(GLuint slot, GLint size, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalized, sizeof(WorldVertex), BufferOffset(offset));
}

}  // namespace

WorldPass::WorldPass()
    : _lit("lit", shaders::kLitVertex, shaders::kLitFragment),
      _depth("sun depth", shaders::kDepthVertex, shaders::kFlatFragment),
      _depthViewProjection(_depth.Uniform("uViewProjection")),
      _outline("outline", shaders::kOutlineVertex, shaders::kFlatFragment),
      _outlineViewProjection(_outline.Uniform("uViewProjection")),
      _outlinePush(_outline.Uniform("uPush")),
      _outlineColor(_outline.Uniform("uColor")),
      _quads("world quads", shaders::kQuadVertex, shaders::kQuadFragment),
      _quadsViewProjection(_quads.Uniform("uViewProjection")) {
    _litUniforms = {_lit.Uniform("uViewProjection"),
                    _lit.Uniform("uLightMatrix"),
                    _lit.Uniform("uShadows"),
                    _lit.Uniform("uShadowTexel"),
                    _lit.Uniform("uToSun"),
                    _lit.Uniform("uSun"),
                    _lit.Uniform("uSky"),
                    _lit.Uniform("uGround"),
                    _lit.Uniform("uHighlight"),
                    _lit.Uniform("uExposure")};
    // Sampler units are stored in the program in use, so setting them once is enough: pictures on
    // unit 0, the shadow map on unit 1, matching the binds in `DrawGroups` and `DrawLit`.
    _lit.Use();
    glUniform1i(_lit.Uniform("uTexture"), 0);
    glUniform1i(_lit.Uniform("uShadowMap"), 1);
    _quads.Use();
    glUniform1i(_quads.Uniform("uTexture"), 0);

    glGenVertexArrays(1, &_quadArray);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadVertices.Handle());
    QuadAttribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(WorldVertex, position));
    QuadAttribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(WorldVertex, uv));
    QuadAttribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(WorldVertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices.Handle());
    glBindVertexArray(0);
}

WorldPass::~WorldPass() {
    glDeleteVertexArrays(1, &_quadArray);
}

void WorldPass::Draw(const WorldDrawList& list, const Camera& camera, const MeshStore& meshes,
                     const TextureStore& textures, const RenderTarget& target, int& drawCalls) {
    // Everything up to the outlines reads the groups and instances made here, so this comes first.
    // The lists are rebuilt on each call because the layer mask differs between cameras.
    Gather(list, camera.layerMask, meshes);
    const Mat4 sunViewProjection = ShadowMap::SunViewProjection(list.lighting, camera);
    if (!_groups.empty()) _instanceBuffer.Fill(std::span<const MeshStore::Instance>(_instances));
    // Shadows bind their own target, so they are drawn before the camera's target is bound.
    if (list.lighting.shadows && !_groups.empty()) DrawShadows(sunViewProjection, meshes, drawCalls);
    target.BindForDrawing();
    // Each camera sees its own depth: a second camera draws its pieces over the dialog below it.
    glDepthMask(GL_TRUE);
    // `glClear` obeys the depth mask, and `DrawBlended` leaves that off; without the line above,
    // the old depth would survive. Colour is not cleared, which keeps what earlier cameras drew.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!_groups.empty()) {
        DrawLit(list, camera, sunViewProjection, meshes, textures, drawCalls);
        if (!_outlined.empty()) DrawOutlines(camera, meshes, drawCalls);
    }
    DrawBlended(list, camera, textures, drawCalls);
    glBindVertexArray(0);
}

void WorldPass::Gather(const WorldDrawList& list, std::uint32_t layerMask, const MeshStore& meshes) {
    _instances.clear();
    _groups.clear();
    _outlined.clear();
    // Meshes and cubes append to the same instance array and take turns with `_order` as scratch
    // space, so each group's `first` counts from the start of the shared array.
    GatherMeshes(list.Meshes(), layerMask, meshes);
    GatherCubes(list.Cubes(), layerMask);
}

void WorldPass::GatherMeshes(std::span<const MeshItem> items, std::uint32_t layerMask,
                             const MeshStore& meshes) {
    _order.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const MeshItem& item = items[i];
        // Any shared bit is enough: layer 4 is drawn under mask 6 but not under mask 3. The cube
        // id is left to `GatherCubes`, and ids the store does not have are dropped here.
        if ((item.layer & layerMask) != 0 && item.mesh != MeshStore::kCube && meshes.Has(item.mesh))
            _order.push_back(i);
    }
    // By mesh, casters first, then by place in the list; std::sort, unlike a stable sort, needs no
    // buffer.
    std::ranges::sort(_order, {},
                      [&](std::uint32_t i) { return std::tuple(items[i].mesh, !items[i].castsShadow, i); });
    // Sorting puts equal meshes side by side, so a group is one unbroken run. Casting meshes
    // listed as 5, 3, 5 give mesh 3 with first 0 and count 1, then mesh 5 with first 1 and count
    // 2.
    for (const std::uint32_t i : _order) {
        const MeshItem& item = items[i];
        const auto instance = static_cast<std::uint32_t>(_instances.size());
        _instances.push_back({item.matrix, Vec4(LinearColor(item.tint), 1.0f)});
        const Group* last = _groups.empty() ? nullptr : &_groups.back();
        if (last == nullptr || last->mesh != item.mesh || last->castsShadow != item.castsShadow)
            _groups.push_back({item.mesh, kWhiteTexture, instance, 0, item.castsShadow});
        ++_groups.back().count;
        // The instance's place in the sorted array is kept, so that `DrawOutlines` can draw this
        // one instance alone.
        if (item.outline) _outlined.push_back({instance, item.mesh, *item.outline});
    }
}

void WorldPass::GatherCubes(std::span<const CubeItem> cubes, std::uint32_t layerMask) {
    _order.clear();
    for (std::uint32_t i = 0; i < cubes.size(); ++i) {
        if ((cubes[i].layer & layerMask) != 0) _order.push_back(i);
    }
    // Cubes share one mesh, so the texture, which is bound per group, takes its place as the
    // sorting key.
    std::ranges::sort(
        _order, {}, [&](std::uint32_t i) { return std::tuple(cubes[i].texture, !cubes[i].castsShadow, i); });
    for (const std::uint32_t i : _order) {
        const CubeItem& cube = cubes[i];
        const auto instance = static_cast<std::uint32_t>(_instances.size());
        _instances.push_back(
            {cube.matrix, Vec4(LinearColor(cube.tint), 1.0f), Vec4(cube.uv.min, cube.uv.Size())});
        // The last group may come from `GatherMeshes`. Those carry the white texture, so without
        // the mesh check a white cube could join a group of another mesh.
        const Group* last = _groups.empty() ? nullptr : &_groups.back();
        if (last == nullptr || last->mesh != MeshStore::kCube || last->texture != cube.texture ||
            last->castsShadow != cube.castsShadow) {
            _groups.push_back({MeshStore::kCube, cube.texture, instance, 0, cube.castsShadow});
        }
        ++_groups.back().count;
    }
}

// The shadow step passes no textures and asks for casters only; the lit step passes textures and
// draws every group. The caller has to have its program in use and its uniforms set.
void WorldPass::DrawGroups(const MeshStore& meshes, const TextureStore* textures, bool castersOnly,
                           int& drawCalls) {
    for (const Group& group : _groups) {
        if (castersOnly && !group.castsShadow) continue;
        // The draw call below has no parameter for a first instance, so the group's start is given
        // to `Bind` instead.
        const GLsizei indexCount = meshes.Bind(group.mesh, _instanceBuffer.Handle(), group.first);
        // A constant attribute belongs to the context, not to the vertex array, and is read where
        // no array is enabled for the slot.
        if (group.mesh == MeshStore::kCube) glVertexAttrib4f(shaders::kColor, 1.0f, 1.0f, 1.0f, kCubeGloss);
        if (textures != nullptr) {
            // `DrawLit` arrives here with unit 1 active for the shadow map; without this switch
            // the picture would replace it.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, textures->Handle(group.texture));
        }
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(group.count));
        ++drawCalls;
    }
}

void WorldPass::DrawShadows(const Mat4& sunViewProjection, const MeshStore& meshes, int& drawCalls) {
    _shadowMap.BindForDrawing();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // With culling off, faces turned away from the sun write depth too.
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Slope-scaled offset keeps lit surfaces from shadowing themselves in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    _depth.Use();
    glUniformMatrix4fv(_depthViewProjection, 1, GL_FALSE, glm::value_ptr(sunViewProjection));
    DrawGroups(meshes, nullptr, true, drawCalls);
    // `DrawLit` sets neither the offset nor the colour mask, so both are put back here; with the
    // mask left off, the models would not appear.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void WorldPass::DrawLit(const WorldDrawList& list, const Camera& camera, const Mat4& sunViewProjection,
                        const MeshStore& meshes, const TextureStore& textures, int& drawCalls) {
    const Lighting& light = list.lighting;
    const LitUniforms& u = _litUniforms;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Triangles that turn outward run clockwise on the picture, seen down this world's -y.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    _lit.Use();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    glUniformMatrix4fv(u.lightMatrix, 1, GL_FALSE,
                       glm::value_ptr(ShadowMap::TextureMatrix(sunViewProjection)));
    // The shadow map is bound below even when shadows are off, and this flag tells the shader
    // which case it has.
    glUniform1i(u.shadows, light.shadows ? 1 : 0);
    glUniform1f(u.shadowTexel, 1.0f / static_cast<float>(ShadowMap::kSize));
    // Shading needs the way back to the sun: light travelling along (0, -2, 0) gives (0, 1, 0).
    // The direction must not be zero, as normalizing divides by its length.
    const Vec3 toSun = -glm::normalize(light.sunDirection);
    glUniform3fv(u.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(u.sun, 1, glm::value_ptr(LinearColor(light.sun, light.sunStrength)));
    glUniform3fv(u.sky, 1, glm::value_ptr(LinearColor(light.sky, light.ambientStrength)));
    glUniform3fv(u.ground, 1, glm::value_ptr(LinearColor(light.ground, light.ambientStrength)));
    glUniform1f(u.highlight, light.highlightStrength);
    glUniform1f(u.exposure, light.exposure);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.Texture());
    glVertexAttrib2f(shaders::kUv, 0.0f, 0.0f);
    DrawGroups(meshes, &textures, false, drawCalls);
    glActiveTexture(GL_TEXTURE0);
}

void WorldPass::DrawOutlines(const Camera& camera, const MeshStore& meshes, int& drawCalls) {
    _outline.Use();
    glUniformMatrix4fv(_outlineViewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    glEnable(GL_STENCIL_TEST);
    // Outlines are tested against the models' depth but add none, so the blended quads that follow
    // are not hidden by a rim.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const OutlinedInstance& item : _outlined) {
        const GLsizei indexCount = meshes.Bind(item.mesh, _instanceBuffer.Handle(), item.instance);
        // The mask marks the model itself; the fill, pushed out, shows only around it.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthFunc(DepthFunction(item.outline.maskTest));
        glStencilFunc(GL_ALWAYS, 1, 0xff);
        // The stencil becomes 1 only where the mask passes its depth test, so `maskTest` decides
        // which part of the model holds the fill back.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glUniform1f(_outlinePush, 0.0f);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, 1);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthFunc(DepthFunction(item.outline.fillTest));
        // Nothing clears the stencil between items, so a rim also stays off models masked earlier
        // in the loop.
        glStencilFunc(GL_NOTEQUAL, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        // The width is limited, then turned into world units: 3 gives 0.03, and 25 is cut to 10
        // and gives 0.1.
        glUniform1f(_outlinePush, std::clamp(item.outline.width, 0.0f, 10.0f) / kUiUnitsPerWorldUnit);
        const Color& c = item.outline.color;
        glUniform4f(_outlineColor, Linear(c.r), Linear(c.g), Linear(c.b), 1.0f);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, 1);
        drawCalls += 2;
    }
    // The last test set rejects pixels marked 1, so leaving it on would cut the blended quads away
    // over outlined models.
    glDisable(GL_STENCIL_TEST);
    glDepthFunc(GL_LESS);
}

void WorldPass::DrawBlended(const WorldDrawList& list, const Camera& camera, const TextureStore& textures,
                            int& drawCalls) {
    if (list.Batches().empty()) return;
    // With no mesh or cube gathered, this is the camera's first drawing step, so it sets all the
    // depth, cull and blend state itself.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Quads are hidden by nearer models but write no depth, so among themselves the list order
    // alone decides what lies on top.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    _quads.Use();
    glUniformMatrix4fv(_quadsViewProjection, 1, GL_FALSE, glm::value_ptr(camera.ViewProjection()));
    glBindVertexArray(_quadArray);
    // The whole list is uploaded, hidden layers included, so each batch's `firstIndex` stays valid
    // when others are skipped.
    _quadVertices.Fill(list.Vertices());
    _quadIndices.Fill(list.Indices());
    glActiveTexture(GL_TEXTURE0);
    for (const WorldBatch& batch : list.Batches()) {
        if ((batch.layer & camera.layerMask) == 0) continue;
        if (batch.blend == Blend::Additive) {
            // Adds light and leaves the target's alpha as it was: 0.6 at alpha 0.5 over 0.4 gives
            // 0.7.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        glBindTexture(GL_TEXTURE_2D, textures.Handle(batch.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
}

}  // namespace zindora
