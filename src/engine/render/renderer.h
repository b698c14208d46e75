#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/mesh_data.h"
#include "engine/render/canvas.h"
#include "engine/render/mip_levels.h"
#include "engine/render/texture_id.h"

namespace zindora {

class Frame;

/// Draws the game's frames with OpenGL ES 3.0. It knows no nodes: each frame the engine hands it a
/// `Frame` of plain lists, and it draws them into the canvas's picture (4x multisampled, linear
/// light, a sun with soft shadows), which goes to the window or into a screenshot. Needs a current
/// GL context for its whole life; main thread only.
class Renderer {
public:
    /// Throws when the driver lacks what the renderer needs.
    Renderer(int width, int height, int samples = 4);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The picture's size in pixels; a window that grows draws its canvas sharper, not blurred.
    void Resize(int width, int height);
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    [[nodiscard]] int Samples() const;

    /// A mesh for `MeshItem`s. Its outline's smoothed normals, one a vertex, may come stored with
    /// the model; otherwise they are worked out here, once.
    [[nodiscard]] MeshId AddMesh(const MeshData& mesh, std::span<const Vec3> smoothNormals = {});
    void RemoveMesh(MeshId mesh);

    /// Throws when the bytes are not a picture.
    [[nodiscard]] TextureId AddTexture(std::string_view pngBytes);
    /// A decoded picture with its levels made already (`MipLevels`), off this thread if need be: four
    /// bytes a pixel with straight alpha, rows from the top, mipmapped as `AddTexture` makes a file's.
    [[nodiscard]] TextureId AddPicture(std::span<const MipLevel> levels);
    [[nodiscard]] TextureId AddTexture(int width, int height, PixelFormat format,
                                       std::span<const std::uint8_t> pixels);
    /// Replaces part of a texture, rows from the top; for a glyph atlas that gains glyphs.
    void UpdateTexture(TextureId texture, const PixelRect& area, std::span<const std::uint8_t> pixels);
    void RemoveTexture(TextureId texture);
    [[nodiscard]] PixelRect TextureSize(TextureId texture) const;

    /// Draws the frame into the picture. A frame with no layers leaves the background alone.
    void Draw(const Frame& frame);
    /// The draw calls of the last `Draw`.
    [[nodiscard]] int DrawCalls() const;

    /// Shows the picture in the window's framebuffer, letterboxed; the caller swaps buffers.
    void Present(int drawableWidth, int drawableHeight, const PixelRect& letterbox);

    /// The picture's sRGB bytes with alpha, rows from the top.
    void ReadPixels(std::vector<std::uint8_t>& pixels) const;
    /// Throws when the file cannot be written.
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Writes sRGB bytes with straight alpha, rows from the top, as a PNG file; throws when it cannot.
void SavePicture(const std::filesystem::path& file, int width, int height,
                 std::span<const std::uint8_t> pixels);

}  // namespace zindora
