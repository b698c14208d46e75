#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace zindora {

/// A linked vertex and fragment shader. Uniforms are looked up by name once, when a pass sets up.
class ShaderProgram {
public:
    /// Throws with the driver's log when a shader does not compile or link.
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    GLuint _program = 0;
};

}  // namespace zindora
