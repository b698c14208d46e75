#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/render/mip_levels.h"
#include "engine/render/texture_id.h"

namespace zindora {

class Renderer;

/// Where the interface's pictures and glyph pages become textures: the renderer in the game and the
/// test tool, nothing at all in tests that draw no pixels.
class UiTextureHost {
public:
    virtual ~UiTextureHost() = default;
    /// A picture with every smaller level made already (`MipLevels`): four bytes a pixel with straight
    /// alpha, rows from the top, as a file holds it.
    [[nodiscard]] virtual TextureId AddPicture(std::span<const MipLevel> levels) = 0;
    /// A page of one byte a pixel, rows from the top: the glyph atlas's distance fields.
    [[nodiscard]] virtual TextureId AddCoverage(int width, int height,
                                                std::span<const std::uint8_t> pixels) = 0;
    /// Replaces a part of such a page with `pixels`, `width` bytes a row.
    virtual void UpdateCoverage(TextureId texture, int x, int y, int width, int height,
                                std::span<const std::uint8_t> pixels) = 0;
    /// A picture of four bytes a pixel, rows from the top, that changes as it plays: a video's frame.
    [[nodiscard]] virtual TextureId AddFrame(int width, int height, std::span<const std::uint8_t> pixels) = 0;
    /// Replaces the whole of such a picture.
    virtual void UpdateFrame(TextureId texture, int width, int height,
                             std::span<const std::uint8_t> pixels) = 0;
    virtual void Remove(TextureId texture) = 0;
};

/// Hands out ids and keeps nothing, for a world without a window.
class NoTextures : public UiTextureHost {
public:
    TextureId AddPicture(std::span<const MipLevel> /*levels*/) override { return ++_last; }
    TextureId AddCoverage(int /*width*/, int /*height*/, std::span<const std::uint8_t> /*pixels*/) override {
        return ++_last;
    }
    void UpdateCoverage(TextureId /*texture*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/,
                        std::span<const std::uint8_t> /*pixels*/) override {}
    TextureId AddFrame(int /*width*/, int /*height*/, std::span<const std::uint8_t> /*pixels*/) override {
        return ++_last;
    }
    void UpdateFrame(TextureId /*texture*/, int /*width*/, int /*height*/,
                     std::span<const std::uint8_t> /*pixels*/) override {}
    void Remove(TextureId /*texture*/) override {}

private:
    TextureId _last = kWhiteTexture;
};

/// The renderer's textures.
class RendererTextures : public UiTextureHost {
public:
    explicit RendererTextures(Renderer& renderer) : _renderer(renderer) {}

    TextureId AddPicture(std::span<const MipLevel> levels) override;
    TextureId AddCoverage(int width, int height, std::span<const std::uint8_t> pixels) override;
    void UpdateCoverage(TextureId texture, int x, int y, int width, int height,
                        std::span<const std::uint8_t> pixels) override;
    TextureId AddFrame(int width, int height, std::span<const std::uint8_t> pixels) override;
    void UpdateFrame(TextureId texture, int width, int height, std::span<const std::uint8_t> pixels) override;
    void Remove(TextureId texture) override;

private:
    Renderer& _renderer;
};

}  // namespace zindora
