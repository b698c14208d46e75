/*
 * Ties the stores, the drawing passes and the canvas together behind one object. Draw clears the
 * target, runs each layer through the interface or world pass and resolves the result; Present
 * then puts that picture in the window, and ReadPixels and SaveScreenshot read it back. Both
 * therefore show the last frame drawn, however often they are called. Mesh and texture calls go
 * straight to their stores. Everything but SavePicture works on the GL context that was current at
 * construction.
 */
#include "engine/render/renderer.h"

#include <memory>
#include <optional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/error.h"
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_store.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"
#include "engine/render/shaders.h"
#include "engine/render/texture_store.h"
#include "engine/render/ui_pass.h"
#include "engine/render/world_pass.h"

namespace zindora {
namespace {

// Clear colours are given in linear light, because GL encodes to sRGB as it writes into the
// target's sRGB storage.
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

// Everything that lives on the GPU sits here, and its members create their GL objects as they are
// constructed, so a State may only be made once a context is current.
struct Renderer::State {
    int samples;
    TextureStore textures;
    MeshStore meshes;
    // Optional because the size can change: Resize replaces the whole target while meshes and
    // textures stay.
    std::optional<RenderTarget> target;
    UiPass ui;
    WorldPass world;
    ShaderProgram present{"present", shaders::kPresentVertex, shaders::kPresentFragment};
    // A vertex array without attributes, for the triangle that Present draws from no buffer.
    GLuint emptyArray = 0;
    int drawCalls = 0;

    explicit State(int samples) : samples(samples) { glGenVertexArrays(1, &emptyArray); }
    ~State() { glDeleteVertexArrays(1, &emptyArray); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};

// glGetString returns null when no context is current, so this check has to run before State is
// made. The closing Resize creates the target that the size getters and Draw dereference.
Renderer::Renderer(int width, int height, int samples) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) throw Error("no OpenGL ES context is current");
    _state = std::make_unique<State>(samples);
    Resize(width, height);
}

// Defined here because destroying the state needs the complete State type.
Renderer::~Renderer() = default;

// An unchanged size returns early and keeps the current picture. A new size starts with an empty
// one, so a Draw has to come before the next Present.
void Renderer::Resize(int width, int height) {
    if (width <= 0 || height <= 0) throw Error("a picture of {}x{} pixels is empty", width, height);
    if (_state->target && _state->target->Width() == width && _state->target->Height() == height) return;
    // The old target goes first, so that two full-size canvases never take up memory together.
    _state->target.reset();
    _state->target.emplace(width, height, _state->samples);
}

int Renderer::Width() const {
    return _state->target->Width();
}
int Renderer::Height() const {
    return _state->target->Height();
}
// May be lower than the number asked for, since the target clamps it to the driver's limit.
int Renderer::Samples() const {
    return _state->target->Samples();
}

MeshId Renderer::AddMesh(const MeshData& mesh, std::span<const Vec3> smoothNormals) {
    return _state->meshes.Add(mesh, smoothNormals);
}
void Renderer::RemoveMesh(MeshId mesh) {
    _state->meshes.Remove(mesh);
}

TextureId Renderer::AddTexture(std::string_view pngBytes) {
    return _state->textures.AddPng(pngBytes);
}

TextureId Renderer::AddPicture(std::span<const MipLevel> levels) {
    return _state->textures.AddPicture(levels);
}
TextureId Renderer::AddTexture(int width, int height, PixelFormat format,
                               std::span<const std::uint8_t> pixels) {
    return _state->textures.AddBitmap(width, height, format, pixels);
}
void Renderer::UpdateTexture(TextureId texture, const PixelRect& area, std::span<const std::uint8_t> pixels) {
    _state->textures.Update(texture, area, pixels);
}
void Renderer::RemoveTexture(TextureId texture) {
    _state->textures.Remove(texture);
}
PixelRect Renderer::TextureSize(TextureId texture) const {
    return _state->textures.Size(texture);
}

// A frame without layers returns before touching the target, so the previous picture stays and the
// count of draw calls is 0.
void Renderer::Draw(const Frame& frame) {
    State& s = *_state;
    s.drawCalls = 0;
    if (frame.Layers().empty()) return;
    s.target->BindForDrawing();
    // glClear obeys the write masks, so a mask left off by an earlier pass would let old depth,
    // stencil or colour survive into this frame.
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const Color& back = frame.background;
    glClearColor(Linear(back.r), Linear(back.g), Linear(back.b), back.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Layers run in the order they were added, each painting over those before it. Both passes get
    // the same draw call counter.
    for (const FrameLayer& layer : frame.Layers()) {
        if (layer.ui != nullptr) s.ui.Draw(*layer.ui, layer.camera, s.textures, s.drawCalls);
        if (layer.world != nullptr) {
            s.world.Draw(*layer.world, layer.camera, s.meshes, s.textures, *s.target, s.drawCalls);
        }
    }
    s.target->Resolve();
}

int Renderer::DrawCalls() const {
    return _state->drawCalls;
}

// Swapping the window's buffers is left to the caller. In a window 1080 high, a letterbox at y 100
// with height 800 gets the GL viewport y 1080 - 100 - 800 = 180.
void Renderer::Present(int drawableWidth, int drawableHeight, const PixelRect& letterbox) {
    State& s = *_state;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // A scissor left on would limit the clear below. The viewport does not limit it, so the whole
    // window turns black and the bars around the letterbox stay so.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL counts the viewport from the bottom, windows from the top.
    glViewport(letterbox.x, drawableHeight - letterbox.y - letterbox.height, letterbox.width,
               letterbox.height);
    // The passes may leave these switched on, and any of them could hide or blend the triangle.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    s.present.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.target->Picture());
    glBindVertexArray(s.emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void Renderer::ReadPixels(std::vector<std::uint8_t>& pixels) const {
    _state->target->ReadPixels(pixels);
}

// Saves the canvas at its own size, without the window's scaling or black bars.
void Renderer::SaveScreenshot(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> pixels;
    ReadPixels(pixels);
    SavePicture(file, Width(), Height(), pixels);
}

// Needs no GL context, only tightly packed rows of four bytes a pixel, from the top.
void SavePicture(const std::filesystem::path& file, int width, int height,
                 std::span<const std::uint8_t> pixels) {
    if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw Error("a picture of {} x {} needs {} bytes", width, height, width * height * 4);
    }
    // SDL reads the bytes but asks for a pointer it may write through.
    std::vector<std::uint8_t> copy(pixels.begin(), pixels.end());
    // The format name gives the order within a 32-bit value, which on a little-endian machine is
    // R, G, B, A in memory. The surface borrows the bytes of `copy`, which is declared first and
    // therefore outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_ABGR8888),
        SDL_FreeSurface);
    if (!surface) throw Error("the picture cannot be made: {}", SDL_GetError());
    // IMG_SavePNG returns 0 on success.
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw Error("the picture cannot be written to {}: {}", file.string(), IMG_GetError());
    }
}

}  // namespace zindora
