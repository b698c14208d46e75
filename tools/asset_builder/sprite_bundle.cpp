/*
 * Turns a list of sprites into one string of bytes and back: a magic line, a count, then for each
 * sprite a text line followed at once by its raw PNG. Nothing marks where a picture ends except
 * the byte count in its line, so the writer and the reader must change together.
 */
#include "asset_builder/sprite_bundle.h"

#include <sstream>

#include "engine/core/error.h"

namespace zindora::build {
namespace {

constexpr std::string_view kMagic = "sprites 1";

}  // namespace

std::string WriteSpriteBundle(const std::vector<PackedSprite>& sprites) {
    std::string bytes = fmt::format("{}\n{}\n", kMagic, sprites.size());
    for (const PackedSprite& sprite : sprites) {
        const std::string png = EncodePng(sprite.picture);
        bytes += fmt::format("{} {} {} {} {} {}\n", sprite.path, png.size(), sprite.border[0],
                             sprite.border[1], sprite.border[2], sprite.border[3]);
        bytes += png;
    }
    return bytes;
}

std::vector<PackedSprite> ReadSpriteBundle(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    std::string magic;
    std::size_t count = 0;
    if (!std::getline(in, magic) || magic != kMagic || !(in >> count)) throw Error("not a sprite bundle");
    std::vector<PackedSprite> sprites(count);
    for (PackedSprite& sprite : sprites) {
        std::size_t size = 0;
        // Extraction stops at whitespace, so a path must hold none. The one newline is taken by
        // hand because the PNG starts at the very next byte.
        if (!(in >> sprite.path >> size >> sprite.border[0] >> sprite.border[1] >> sprite.border[2] >>
              sprite.border[3]) ||
            in.get() != '\n')
            throw Error("a sprite bundle is cut short");
        std::string png(size, '\0');
        if (!in.read(png.data(), static_cast<std::streamsize>(size)))
            throw Error("a sprite bundle is cut short");
        sprite.picture = DecodePng(png);
    }
    return sprites;
}

}  // namespace zindora::build
