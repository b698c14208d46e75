/*
 * Opens an EGL display, makes an OpenGL ES 3.0 context on it and binds that context to the calling
 * thread. The constructor's steps build on one another: display, API, config, context, then a
 * small pbuffer where the driver cannot bind a context without a surface. The handles start at
 * EGL's "none" values, which later steps and the destructor test to tell what exists.
 */
#include "engine/platform/offscreen_context.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/platform/no_display.h"

namespace zindora {

struct OffscreenContext::Handles {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
};

namespace {

// Matches whole names in a space-separated list. A plain substring search would take
// "EGL_KHR_image" as found in "EGL_KHR_image_base"; here the character after the match is '_', so
// the search moves on and ends in false.
bool HasExtension(const char* list, const char* name) {
    // eglQueryString gives null for EGL_NO_DISPLAY where EGL has no client extensions.
    if (list == nullptr) return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + length, name)) {
        // The test for the list's start comes first, so at[-1] is not read before the string.
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

// Mesa's surfaceless platform needs neither X nor a GPU; without it the default display may still
// serve a pbuffer.
EGLDisplay OpenDisplay() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay != nullptr) {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            // A surfaceless display that fails to initialise falls through to the default one.
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE)
                return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
    return EGL_NO_DISPLAY;
}

// The sizes are minimums, so a deeper config may come back. Null means none matched; the
// constructor then still tries a context without a config, but makes no pbuffer.
EGLConfig ChooseConfig(EGLDisplay display) {
    const std::array<EGLint, 13> attributes{EGL_SURFACE_TYPE,
                                            EGL_PBUFFER_BIT,
                                            EGL_RENDERABLE_TYPE,
                                            EGL_OPENGL_ES3_BIT,
                                            EGL_RED_SIZE,
                                            8,
                                            EGL_GREEN_SIZE,
                                            8,
                                            EGL_BLUE_SIZE,
                                            8,
                                            EGL_ALPHA_SIZE,
                                            8,
                                            EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, attributes.data(), &config, 1, &count) != EGL_TRUE || count == 0)
        return nullptr;
    return config;
}

}  // namespace

OffscreenContext::OffscreenContext() : _handles(std::make_unique<Handles>()) {
    Handles& h = *_handles;
    h.display = OpenDisplay();
    if (h.display == EGL_NO_DISPLAY) throw NoDisplay("no display: EGL offers no display to draw on");
    // eglCreateContext makes a context for the API bound on this thread, so this must come first.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) throw NoDisplay("no display: EGL has no OpenGL ES");

    const bool surfaceless =
        HasExtension(eglQueryString(h.display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    EGLConfig config = ChooseConfig(h.display);
    const std::array<EGLint, 3> contextAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    h.context = eglCreateContext(h.display, config, EGL_NO_CONTEXT, contextAttributes.data());
    if (h.context == EGL_NO_CONTEXT) throw NoDisplay("no display: EGL cannot make an OpenGL ES 3.0 context");
    // The 16 x 16 surface exists only to be bound. With the extension, h.surface stays
    // EGL_NO_SURFACE and is passed on as such.
    if (!surfaceless && config != nullptr) {
        const std::array<EGLint, 5> size{EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        h.surface = eglCreatePbufferSurface(h.display, config, size.data());
    }
    if (eglMakeCurrent(h.display, h.surface, h.surface, h.context) != EGL_TRUE) {
        throw NoDisplay("no display: the OpenGL ES 3.0 context cannot be made current");
    }
}

OffscreenContext::~OffscreenContext() {
    Handles& h = *_handles;
    // Unbinding comes first because EGL puts off destroying a context or surface that is still
    // current.
    eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (h.surface != EGL_NO_SURFACE) eglDestroySurface(h.display, h.surface);
    if (h.context != EGL_NO_CONTEXT) eglDestroyContext(h.display, h.context);
    // The display stays initialised: EGL hands every caller in the process the same one, and a
    // later context (the next test, a restarted tool) picks it up again.
    eglReleaseThread();
}

}  // namespace zindora
