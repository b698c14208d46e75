/*
 * Owns the GL textures and hands out ids that index a list of entries. Decoded files, ready-made
 * mip chains and raw bitmaps are checked, uploaded to a newly bound texture and recorded by Store.
 * An entry with texture 0 is a free slot, while id 0 holds a white pixel that stays until
 * destruction. Drawing looks ids up through Handle, which falls back to white, but Update and Size
 * go through Find, which throws on an unknown id. Uploads leave their texture bound, and
 * AddPicture relies on that.
 */
#include "engine/render/texture_store.h"

#include <algorithm>
#include <array>
#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/error.h"

namespace zindora {
namespace {

size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : 1;
}

// Works on whichever texture is bound. Rgba is stored as sRGB, so sampling returns linear colour
// and leaves alpha alone.
void Upload(PixelFormat format, int width, int height, const void* pixels) {
    // Rows are tightly packed. GL's default alignment of 4 would misread a one-byte format with a
    // width such as 5, expecting 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == PixelFormat::Rgba) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    // The single channel is read as alpha and the colour as 1, so shaders need no separate case
    // for glyph atlases.
    const std::array<GLint, 4> swizzle{GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
}

/// A new texture, bound, smoothed and clamped at its edges; `minFilter` says whether it has mipmaps.
GLuint NewTexture(GLint minFilter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint MakeTexture(PixelFormat format, int width, int height, const void* pixels) {
    const GLuint texture = NewTexture(GL_LINEAR);
    Upload(format, width, height, pixels);
    return texture;
}

}  // namespace

TextureStore::TextureStore() {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    // This must be the first entry, so that its index equals kWhiteTexture.
    _entries.push_back({MakeTexture(PixelFormat::Rgba, 1, 1, white.data()), 1, 1, PixelFormat::Rgba});
}

TextureStore::~TextureStore() {
    for (const Entry& entry : _entries) {
        if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
    }
}

TextureId TextureStore::AddPng(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the stream, whether or not loading succeeds.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load_RW(stream, 1),
                                                                          SDL_FreeSurface);
    if (!loaded) throw Error("not a picture: {}", IMG_GetError());
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as
    // R, G, B, A, the order the upload expects.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
    if (!rgba) throw Error("the picture cannot be converted: {}", SDL_GetError());
    // Rows are packed for the upload, whatever pitch SDL chose.
    const int width = rgba->w;
    const int height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        const auto* source =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        // The source advances by the pitch and the copy by width times 4: at width 3 with a pitch
        // of 16, each row copies 12 bytes and skips 4.
        std::copy_n(source, static_cast<size_t>(width) * 4,
                    pixels.begin() + static_cast<ptrdiff_t>(row) * width * 4);
    }
    return AddPicture(width, height, pixels);
}

TextureId TextureStore::AddPicture(int width, int height, std::span<const std::uint8_t> pixels) {
    // Art is drawn at twice its size and shown smaller, so it needs mipmaps to stay smooth.
    const TextureId id = AddBitmap(width, height, PixelFormat::Rgba, pixels);
    // This acts on the texture AddBitmap has just left bound, so no other bind may come between
    // them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return id;
}

// Every level is checked before any GL object exists, so a bad one throws without leaving a
// texture behind. The sizes must follow GL's halving, rounded down but at least 1: 8x4, 4x2, 2x1,
// 1x1. The chain may stop early, since the storage holds exactly the levels given.
TextureId TextureStore::AddPicture(std::span<const MipLevel> levels) {
    if (levels.empty()) throw Error("a picture needs at least one level");
    for (const MipLevel& level : levels) {
        if (level.width <= 0 || level.height <= 0 ||
            level.pixels.size() != static_cast<size_t>(level.width) * level.height * 4)
            throw Error("a {}x{} level cannot have {} bytes", level.width, level.height, level.pixels.size());
    }
    const MipLevel& top = levels.front();
    const GLuint texture = NewTexture(GL_LINEAR_MIPMAP_LINEAR);
    // One allocation for the whole chain, filled level by level.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_SRGB8_ALPHA8, top.width,
                   top.height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const MipLevel& pixels = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, pixels.width, pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.pixels.data());
    }
    return Store({texture, top.width, top.height, PixelFormat::Rgba});
}

TextureId TextureStore::AddBitmap(int width, int height, PixelFormat format,
                                  std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) throw Error("a texture of {}x{} pixels is empty", width, height);
    // The cast comes first so that the product is worked out in size_t rather than int. Too many
    // bytes are refused as well as too few.
    if (pixels.size() != static_cast<size_t>(width) * height * BytesPerPixel(format)) {
        throw Error("a {}x{} texture needs {} bytes, not {}", width, height,
                    static_cast<size_t>(width) * height * BytesPerPixel(format), pixels.size());
    }
    return Store({MakeTexture(format, width, height, pixels.data()), width, height, format});
}

// Writes level 0 only, which is the one level a texture from AddBitmap has. The bytes must be in
// the format the texture was made with.
void TextureStore::Update(TextureId id, const PixelRect& area, std::span<const std::uint8_t> pixels) {
    const Entry& entry = Find(id);
    // The far edges may touch the border: in a texture 64 wide, x 60 with width 4 fits and width 5
    // throws. Empty areas throw too.
    const bool inside = area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
                        area.x + area.width <= entry.width && area.y + area.height <= entry.height;
    if (!inside)
        throw Error("the update {}x{} at {},{} leaves the texture", area.width, area.height, area.x, area.y);
    if (pixels.size() != static_cast<size_t>(area.width) * area.height * BytesPerPixel(entry.format)) {
        throw Error("the texture update has {} bytes for {}x{} pixels", pixels.size(), area.width,
                    area.height);
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum layout = entry.format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, layout, GL_UNSIGNED_BYTE,
                    pixels.data());
}

// Removing the white pixel, an unknown id or one already removed does nothing. The cleared slot
// can be used again, so a stale id may later name a different texture.
void TextureStore::Remove(TextureId id) {
    if (id == kWhiteTexture || id >= _entries.size() || _entries[id].texture == 0) return;
    glDeleteTextures(1, &_entries[id].texture);
    _entries[id] = {};
}

// An unknown or removed id draws as white instead of stopping the frame.
GLuint TextureStore::Handle(TextureId id) const {
    if (id >= _entries.size() || _entries[id].texture == 0) return _entries[kWhiteTexture].texture;
    return _entries[id].texture;
}

PixelRect TextureStore::Size(TextureId id) const {
    const Entry& entry = Find(id);
    return {0, 0, entry.width, entry.height};
}

// The lowest free slot is taken before the list grows, and other ids stay as they are. With 1, 2
// and 3 in use, removing 2 makes the next texture 2 and the one after it 4. The search starts at 1
// because 0 is the white pixel.
TextureId TextureStore::Store(const Entry& entry) {
    for (size_t id = 1; id < _entries.size(); ++id) {
        if (_entries[id].texture == 0) {
            _entries[id] = entry;
            return static_cast<TextureId>(id);
        }
    }
    _entries.push_back(entry);
    return static_cast<TextureId>(_entries.size() - 1);
}

// The reference points into the vector, so it mustn't be kept across a Store, which may move the
// entries.
const TextureStore::Entry& TextureStore::Find(TextureId id) const {
    if (id >= _entries.size() || _entries[id].texture == 0) throw Error("no texture {}", id);
    return _entries[id];
}

}  // namespace zindora
