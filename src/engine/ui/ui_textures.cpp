/*
 * Passes the interface's texture requests on to the renderer, choosing the pixel format and the
 * updated rectangle on the way. It keeps no list of textures, so a caller needs the id it got back
 * to update or remove one.
 */
#include "engine/ui/ui_textures.h"

#include "engine/render/renderer.h"

namespace zindora {

TextureId RendererTextures::AddPicture(std::span<const MipLevel> levels) {
    return _renderer.AddPicture(levels);
}

TextureId RendererTextures::AddCoverage(int width, int height, std::span<const std::uint8_t> pixels) {
    return _renderer.AddTexture(width, height, PixelFormat::Alpha, pixels);
}

void RendererTextures::UpdateCoverage(TextureId texture, int x, int y, int width, int height,
                                      std::span<const std::uint8_t> pixels) {
    _renderer.UpdateTexture(texture, {x, y, width, height}, pixels);
}

TextureId RendererTextures::AddFrame(int width, int height, std::span<const std::uint8_t> pixels) {
    return _renderer.AddTexture(width, height, PixelFormat::Rgba, pixels);
}

void RendererTextures::UpdateFrame(TextureId texture, int width, int height,
                                   std::span<const std::uint8_t> pixels) {
    // The rectangle starts at 0, 0, so the whole picture changes only when `width` and `height`
    // match those given to AddFrame.
    _renderer.UpdateTexture(texture, {0, 0, width, height}, pixels);
}

void RendererTextures::Remove(TextureId texture) {
    _renderer.RemoveTexture(texture);
}

}  // namespace zindora
