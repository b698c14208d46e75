#pragma once

#include <memory>

namespace zindora {

/// An OpenGL ES 3.0 context with no window, for the test tool and for tests: the renderer draws into
/// its own framebuffers, so nothing needs a screen. Made current on the creating thread.
class OffscreenContext {
public:
    /// Throws `NoDisplay` when the machine offers no EGL display or no ES 3.0 context.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace zindora
