#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/gl.h"
#include "engine/render/mip_levels.h"
#include "engine/render/texture_id.h"

namespace zindora {

/// The textures on the GPU, by id. Id 0 is a white pixel that always exists.
class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Throws when the bytes are not a picture SDL2_image can read.
    TextureId AddPng(std::string_view bytes);
    /// Four bytes a pixel, straight alpha, rows from the top; with mipmaps, as art is shown smaller.
    TextureId AddPicture(int width, int height, std::span<const std::uint8_t> pixels);
    /// The same with its levels made already (`MipLevels`), so that the upload is all the GL does.
    TextureId AddPicture(std::span<const MipLevel> levels);
    TextureId AddBitmap(int width, int height, PixelFormat format, std::span<const std::uint8_t> pixels);
    /// Replaces the pixels of `area` (rows from the top), as a glyph atlas grows.
    void Update(TextureId id, const PixelRect& area, std::span<const std::uint8_t> pixels);
    void Remove(TextureId id);

    [[nodiscard]] GLuint Handle(TextureId id) const;
    [[nodiscard]] PixelRect Size(TextureId id) const;

private:
    struct Entry {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        PixelFormat format = PixelFormat::Rgba;
    };

    TextureId Store(const Entry& entry);
    [[nodiscard]] const Entry& Find(TextureId id) const;

    std::vector<Entry> _entries;
};

}  // namespace zindora
