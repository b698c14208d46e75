#pragma once

#include "engine/render/gl.h"
#include "engine/render/shader_program.h"
#include "engine/render/stream_buffer.h"

namespace zindora {

class TextureStore;
class UiDrawList;
struct Camera;

/// Draws a layer of interface: blended, without depth, one draw call per batch.
class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void Draw(const UiDrawList& list, const Camera& camera, const TextureStore& textures, int& drawCalls);

private:
    ShaderProgram _program;
    GLint _uiToClip;
    GLuint _vertexArray = 0;
    StreamBuffer _vertices{GL_ARRAY_BUFFER};
    StreamBuffer _indices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace zindora
