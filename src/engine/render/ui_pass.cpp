/*
 * Draws an interface list with OpenGL, laying it flat in the world and seeing it through the
 * camera. The constructor records the layout of `UiVertex` in a vertex array once; `Draw` then
 * refills the two stream buffers and makes one indexed call per batch, in list order. `Draw`
 * leaves depth testing, depth writes and culling off and blending on, so whatever draws next must
 * set its own state.
 */
#include "engine/render/ui_pass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/shaders.h"
#include "engine/render/texture_store.h"
#include "engine/render/ui_draw_list.h"

namespace zindora {
namespace {

void Attribute(GLuint slot, GLint size, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalized, sizeof(UiVertex), BufferOffset(offset));
}

}  // namespace

UiPass::UiPass()
    : _program("interface", shaders::kUiVertex, shaders::kUiFragment),
      _uiToClip(_program.Uniform("uUiToClip")) {
    _program.Use();
    glUniform1i(_program.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    // Each attribute pointer captures the buffer bound here, so this bind has to come before the
    // `Attribute` calls.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Handle());
    Attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    Attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    Attribute(3, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip));
    Attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(UiVertex, edge));
    // The vertex array remembers its index buffer, so this is bound while the array is still
    // current.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Handle());
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &_vertexArray);
}

void UiPass::Draw(const UiDrawList& list, const Camera& camera, const TextureStore& textures,
                  int& drawCalls) {
    if (list.IsEmpty()) return;
    // Interface units lie on the world's ground: x along x, y along z, 100 to a world unit.
    Mat4 uiToWorld(0.0f);
    uiToWorld[0][0] = 1.0f / kUiUnitsPerWorldUnit;
    uiToWorld[1][2] = 1.0f / kUiUnitsPerWorldUnit;
    // The last column lifts the whole layer to one height: a camera height of 10 and a depth of 16
    // put it at y = 2.
    uiToWorld[3] = Vec4(0.0f, camera.height - camera.depth * 0.5f, 0.0f, 1.0f);
    const Mat4 uiToClip = camera.ViewProjection() * uiToWorld;

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target gathers coverage: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glUniformMatrix4fv(_uiToClip, 1, GL_FALSE, glm::value_ptr(uiToClip));
    glBindVertexArray(_vertexArray);
    _vertices.Fill(list.Vertices());
    _indices.Fill(list.Indices());
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& batch : list.Batches()) {
        glBindTexture(GL_TEXTURE_2D, textures.Handle(batch.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace zindora
