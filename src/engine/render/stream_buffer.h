#pragma once

#include <span>

#include "engine/render/gl.h"

namespace zindora {

/// A GL buffer refilled every frame. It grows to the largest frame seen and then only overwrites,
/// so steady frames cost no allocation on either side.
class StreamBuffer {
public:
    explicit StreamBuffer(GLenum target) : _target(target) { glGenBuffers(1, &_buffer); }
    ~StreamBuffer() { glDeleteBuffers(1, &_buffer); }
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    [[nodiscard]] GLuint Handle() const { return _buffer; }

    template <class Item>
    void Fill(std::span<const Item> items) {
        glBindBuffer(_target, _buffer);
        const auto bytes = static_cast<GLsizeiptr>(items.size_bytes());
        if (bytes > _capacity) {
            _capacity = bytes + bytes / 2;
            glBufferData(_target, _capacity, nullptr, GL_STREAM_DRAW);
        }
        if (bytes > 0) glBufferSubData(_target, 0, bytes, items.data());
    }

private:
    GLenum _target;
    GLuint _buffer = 0;
    GLsizeiptr _capacity = 0;
};

}  // namespace zindora
