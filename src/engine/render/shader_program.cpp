/*
 * Turns a vertex and a fragment source into one linked GL program and owns it until destruction.
 * The constructor calls Compile twice, then links; a compile or link failure throws an Error with
 * the driver's log, which InfoLog flattens to one line. Since the destructor doesn't run when a
 * constructor throws, each failure path deletes the GL objects made so far.
 */
#include "engine/render/shader_program.h"

#include <array>
#include <string>

#include "engine/core/error.h"

namespace zindora {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    std::array<char, 2048> log{};
    GLsizei length = 0;
    if (isProgram) {
        glGetProgramInfoLog(object, log.size(), &length, log.data());
    } else {
        glGetShaderInfoLog(object, log.size(), &length, log.data());
    }
    // The length GL reports leaves out the terminator; a log longer than the array is cut at 2047
    // characters.
    std::string text(log.data(), static_cast<size_t>(length));
    for (char& c : text) c = c == '\n' ? ' ' : c;
    return text;
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero byte, so GL gets the length too.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // The log belongs to the shader, so it is copied out before the deletion.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw Error("the {} shader '{}' does not compile: {}",
                    stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // A deleted shader lives on while attached, so the program keeps both and they go when it
    // does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(_program, true);
        glDeleteProgram(_program);
        throw Error("the shader '{}' does not link: {}", name, log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

}  // namespace zindora
