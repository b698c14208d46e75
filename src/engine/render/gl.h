#pragma once

// OpenGL ES 3.0 for the renderer's own files; nothing outside render/ includes this.
#include <cstddef>

#include <GLES3/gl3.h>

namespace zindora {

/// GL takes an offset into the bound buffer where its signature says pointer.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace zindora
